#pragma once

#include <QString>

/// Share of right answers in per cent, rounded to the nearest whole number
/// with halves going to the even neighbour (62.5 -> 62, 87.5 -> 88).
/// Expects questionCount > 0.
int Percent(int rightCount, int questionCount);

/// School grade "2" to "5" for a rounded per cent from 0 to 100.
QString Grade(int percent);
