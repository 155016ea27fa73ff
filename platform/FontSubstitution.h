#pragma once
/// @file FontSubstitution.h

#include <string>

/// The installed face to use for a requested one. Faces from the stored
/// plots' home platform map to the fonts this system installs: SimSun in
/// either spelling to WenQuanYi Zen Hei (CJK), "MS Sans Serif" and the
/// Windows sans faces to DejaVu Sans. Other faces are kept for the text
/// shaper to match.
std::string SubstituteFace(const std::string& faceUtf8);
