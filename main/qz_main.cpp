// The program entry; replaced by the game as it grows.
int main() { return 0; }
