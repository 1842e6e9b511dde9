#pragma once
// The five side windows, created once, hidden, after the main window (so that
// it stays the application's main form): About, Rules, level solved, all
// levels solved, Options. The program and the tests that start it as the
// program does create them through this one call.

void CreateSideWindows();
