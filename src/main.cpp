#include <allegro.h>

#include "core/frame.h"
#include "core/helpers.h"
#include "core/title.h"

int main() {
  init();
  Intro();
  for (;;) {
    Title();
    playGame();
    clear_keybuf();
    wait(500);
  }
}
END_OF_MAIN()
