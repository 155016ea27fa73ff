#pragma once
/// @file ArchiveFwd.h
/// The two archive forms a node serialises itself to.

class CArchive;
class CXmlArchive;
