# Sourced by the end-to-end scripts that look at the real program on the X
# server's screen; they set `work` (a scratch folder) and `pictures` (the
# committed pictures) first, and win_x and win_y once the main window is found.

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The main window's geometry as the X server has it: WIDTHxHEIGHT+X+Y.
main_geometry() { xwininfo -root -children | awk '/ 760x520\+/ { print $(NF-1); exit }'; }

shot() { import -window root "$work/shot.png"; }

# Pixels of a WxH area at screen (X, Y) of the last screenshot that differ
# from the same area of a picture at (PX, PY).
differing() {  # X Y W H PICTURE PX PY
  convert "$work/shot.png" -crop "$3x$4+$1+$2" +repage "$work/a.png"
  convert "$5" -crop "$3x$4+$6+$7" +repage -type TrueColor "$work/b.png"
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}

# Screen position of cell (X, Y) of the field or the sample, top-left corner.
cell() {  # BOARD_LEFT X Y
  echo $((win_x + $1 + 10 + ($2 - 1) * 32)) $((win_y + 59 + 10 + ($3 - 1) * 32))
}

# A click on the border cube (1, 5) of the field, which flies right along row 5.
launch() {
  read -r x y < <(cell 26 1 5)
  xdotool mousemove $((x + 16)) $((y + 16)) click 1
}

# The launched cube has stopped on (9, 5), before the far border, and the cell
# it flew through shows the background again.
landed() {
  shot
  [ "$(differing $(cell 26 9 5) 32 32 "$pictures/Form1_imSource.bmp" 0 0)" = 0 ] &&
    [ "$(differing $(cell 26 2 5) 32 32 "$pictures/Form1_ImageBk.bmp" $((26 + 10 + 32)) $((59 + 10 + 128)))" = 0 ]
}
