// The least an idle game with a 100 Hz tick can cost: a 760 x 520 software
// window that wakes every 10 ms and presents nothing. The idle-CPU benchmark
// runs it beside the game.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "idle_baseline: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("idle baseline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 760, 520,
                                        SDL_WINDOW_BORDERLESS);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) {
    std::fprintf(stderr, "idle_baseline: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 254, 221, 129));
  SDL_UpdateWindowSurface(window);
  Uint64 next = SDL_GetTicks64() + 10;
  for (bool running = true; running;) {
    Uint64 now = SDL_GetTicks64();
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, now < next ? static_cast<int>(next - now) : 0)) {
      if (e.type == SDL_QUIT) running = false;
      continue;
    }
    next += 10;  // a tick that does nothing visible
    if (next <= SDL_GetTicks64()) next = SDL_GetTicks64() + 10;
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
