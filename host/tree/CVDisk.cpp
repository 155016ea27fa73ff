/*
 * Registers the disk class under its name, with a factory and CVDFile as its base.
 */
#include "CVDisk.h"

const char* const CVDisk::classCVDisk = "CVDisk";
CVDClassInfo CVDisk::sClassInfo(CVDisk::classCVDisk, &CVDisk::CreateObject, &CVDisk::GetBaseClass);

CVDFile* CVDisk::CreateObject()
{
    return new CVDisk;
}
CVDClassInfo* CVDisk::GetBaseClass()
{
    return &CVDFile::sClassInfo;
}
