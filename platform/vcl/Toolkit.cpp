/*
 * Keeps the newest toolkit in a file-level pointer, which a destructor clears only if it still
 * names that toolkit.
 */
#include "platform/vcl/Toolkit.h"

namespace {

TToolkit* current = nullptr;

}  // namespace

TToolkit::TToolkit(std::function<void()> pass) : pass_(std::move(pass)) { current = this; }

TToolkit::~TToolkit() {
  if (current == this) current = nullptr;
}

TToolkit* TToolkit::Current() { return current; }

void TToolkit::LayoutChanged() {
  if (current) current->mouse_.LayoutChanged();
}
