#pragma once
/// @file FreshRead.h

#include <functional>

class CxLogDrawMgr;
class CxLogDrawMgr2;

/// Reads a plot into a fresh manager and, only when the read succeeds, moves
/// its settings and tracks into target, whose old tracks are deleted. The
/// fresh manager starts from target's settings (so what the data lacks keeps
/// target's values) and resolves a stored log path from target's place in
/// the tree. A read that throws leaves target as it was, and the exception
/// goes on to the caller.
void ReadIntoFresh(CxLogDrawMgr& target, const std::function<void(CxLogDrawMgr& fresh)>& read);
/// The same for a curve set, whose members replace target's.
void ReadIntoFresh(CxLogDrawMgr2& target, const std::function<void(CxLogDrawMgr2& fresh)>& read);
