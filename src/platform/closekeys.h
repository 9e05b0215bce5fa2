#pragma once

class QWidget;

// Esc and Ctrl+W close a small window of the program as its close box does.
void closeOnEscapeAndCtrlW(QWidget *window);
