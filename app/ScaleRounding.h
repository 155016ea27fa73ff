#pragma once
/// @file ScaleRounding.h
/// The round scale ends the curve dialog's "?" button gives a column: its
/// minimum and maximum cut to one, two or three significant digits.

/// x with its magnitude cut to n significant decimal digits, toward zero
/// (floor) or away from it (ceil). Every step holds single precision, as the
/// dialog does, so a value whose digits end exactly at the cut may land one
/// unit off in the last digit kept. 0 gives 0.
float FloorToDigits(float x, int n);
float CeilToDigits(float x, int n);

/// The scale ends for a column whose samples run from min to max: the
/// fewest digits (up to three) whose rounded span, in thirds, is no wider
/// than the data's.
void RoundedDataRange(float min, float max, float& left, float& right);
