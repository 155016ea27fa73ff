#pragma once
/// @file NodeArchive.h
/// The node writers and readers: a node framed with its class name, node
/// name and version, around the node's own Serialize, followed by its
/// children. Readers re-create children by class name through the class
/// registry and set each node's read version before its Serialize. Both
/// return true; damaged data, an unknown class and a stored node of another
/// class than the one read into raise CArchiveException. docs/FORMATS.md
/// describes both forms.

#include "CArchive.h"
#include "CXmlArchive.h"

class CVDFile;

/// Binary frame: class (string), name (string), version (u16), the node's
/// record and its storage (each u32 length, then the bytes), the child
/// count (u32) and the children.
bool operator<<(CArchive& ar, CVDFile& node);
/// Reads a frame into node, which must be of the stored class or derive
/// from it; the node keeps its own name. Children are appended.
bool operator>>(CArchive& ar, CVDFile& node);

/// XML frame: <node class="" name="" version="">, the node's own content,
/// then <children> with a <node> element for each child.
bool operator<<(CXmlArchive& ar, CVDFile& node);
/// Reads the next <node> element below the archive's element into node.
bool operator>>(CXmlArchive& ar, CVDFile& node);
