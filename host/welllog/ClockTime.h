#pragma once
/// @file ClockTime.h
/// A time of day as logs write it (hhmmss, 123045 for 12:30:45) and as a
/// page shows it: a time index is kept as seconds from midnight so that its
/// axis is even, and is labelled as the clock reads.

#include <string>
#include <string_view>

/// Whether a LAS unit says that the time is written as a time of day:
/// "HHMMSS", "HH:MM:SS", "HHMM", "HH:MM", in any case.
bool IsClockUnit(std::string_view lasUnit);

/// The seconds from midnight of a time of day written hhmmss, fractions of
/// a second kept (123045.5 is 45045.5); false for a negative value or one
/// whose minutes or seconds are 60 or more.
bool ClockSeconds(double hhmmss, double& seconds);

/// "12:30:45": seconds from midnight to the nearest second, a time past
/// midnight going round the clock (86401 is 00:00:01).
std::string ClockText(double seconds);
