// The least any idle window can cost: a 760 x 520 software window that
// presents once and then waits for events with no time limit. The wake-up
// benchmark runs it beside the game.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "idle_wait: %s\n", SDL_GetError());
    return 1;
  }
  // In the screen's bottom left corner, below the centre where the game's
  // window takes its clicks.
  SDL_Rect screen{0, 0, 1280, 1024};
  SDL_GetDisplayBounds(0, &screen);
  SDL_Window* window = SDL_CreateWindow("idle wait", screen.x, screen.y + screen.h - 520, 760, 520,
                                        SDL_WINDOW_BORDERLESS);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  if (!surface) {
    std::fprintf(stderr, "idle_wait: %s\n", SDL_GetError());
    return 1;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 254, 221, 129));
  SDL_UpdateWindowSurface(window);
  for (SDL_Event e; SDL_WaitEvent(&e);)
    if (e.type == SDL_QUIT) break;
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
