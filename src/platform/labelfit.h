#pragma once

class QLabel;

// Shrinks a one-line label's font in quarter points, down to minimumPointSize, until its text fits the label's
// fixed width: the window designs were measured with a face a little narrower than ours.
void fitLabelFont(QLabel *label, double minimumPointSize = 7.0);
