# shellcheck shell=bash
# The main window's geometry, for the scripts that click or read the running
# game (the benchmarks, the end-to-end tests). game/Geometry.h owns it; a
# script cannot read that header, so this copy follows it, and
# tests/game/geometry_test.cpp holds the two alike.
# shellcheck disable=SC2034  # read by the scripts that source this
main_w=760 main_h=520
# shellcheck disable=SC2034
cube_size=32

# The screen point "X Y" of the top-left corner of cell (COLUMN, ROW) of the
# play field or the sample, in a main window whose client area stands at
# (LEFT, TOP).
board_cell() {  # field|sample LEFT TOP COLUMN ROW
  local margin=10 boards_top=59 left
  case $1 in
    field) left=26 ;;
    sample) left=399 ;;
  esac
  echo "$(($2 + left + margin + ($4 - 1) * cube_size))" "$(($3 + boards_top + margin + ($5 - 1) * cube_size))"
}

# The screen point "X Y" of the middle of cell (COLUMN, ROW) of the play field.
field_cell() {  # LEFT TOP COLUMN ROW
  local x y
  read -r x y <<<"$(board_cell field "$@")"
  echo "$((x + cube_size / 2))" "$((y + cube_size / 2))"
}
