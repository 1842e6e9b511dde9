# shellcheck shell=bash
# The main window's geometry, for the scripts that click the running game.
# game/Geometry.h owns it; a script cannot read that header, so this copy
# follows it, and tests/game/geometry_test.cpp holds the two alike.
# shellcheck disable=SC2034  # read by the scripts and by tests/game/geometry_test.cpp
main_window_size=760x520

# The screen point "X Y" of the middle of cell (COLUMN, ROW) of the play
# field, in a main window whose client area stands at (LEFT, TOP).
field_cell() {  # LEFT TOP COLUMN ROW
  local cube=32 margin=10 field_left=26 boards_top=59
  echo "$(($1 + field_left + margin + ($3 - 1) * cube + cube / 2))" \
    "$(($2 + boards_top + margin + ($4 - 1) * cube + cube / 2))"
}
