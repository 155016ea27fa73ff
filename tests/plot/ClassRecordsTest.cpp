// The plot classes are found by name in the class registry, which is how
// stored plots and the view create them.
#include "plot/CxLogCurve.h"
#include "plot/CxLogDepth.h"
#include "plot/CxLogDrawMgr.h"
#include "plot/CxLogDrawMgr2.h"
#include "plot/CxLogTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

namespace {

// What the registry must hold for one class. The records are compared by address, so a second
// record with the same name wouldn't pass. type can be a reference because typeid objects live
// until the program ends.
struct RecordCase {
    const char* name;
    CVDClassInfo* record;
    CVDClassInfo* base;
    const std::type_info& type;
};

TEST(ClassRecords, EachPlotClassIsRegisteredByNameWithItsFactoryAndBase)
{
    // CxLogDepth is the one whose base is another plot class rather than CVDFile.
    const RecordCase cases[] = {
        {"CxLogDrawMgr", &CxLogDrawMgr::sClassInfo, &CVDFile::sClassInfo, typeid(CxLogDrawMgr)},
        {"CxLogDrawMgr2", &CxLogDrawMgr2::sClassInfo, &CVDFile::sClassInfo, typeid(CxLogDrawMgr2)},
        {"CxLogTrack", &CxLogTrack::sClassInfo, &CVDFile::sClassInfo, typeid(CxLogTrack)},
        {"CxLogCurve", &CxLogCurve::sClassInfo, &CVDFile::sClassInfo, typeid(CxLogCurve)},
        {"CxLogDepth", &CxLogDepth::sClassInfo, &CxLogCurve::sClassInfo, typeid(CxLogDepth)},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        CVDClassInfo* found = CVDClassInfo::FromName(c.name);
        ASSERT_EQ(found, c.record);
        EXPECT_STREQ(found->GetName(), c.name);
        EXPECT_EQ(found->GetBaseClass(), c.base);

        // CreateObject hands over a new object, which is deleted here through the base pointer.
        std::unique_ptr<CVDFile> node(found->CreateObject());
        ASSERT_NE(node, nullptr);
        // typeid of a reference to a polymorphic object gives its dynamic type, so a factory that
        // made only the base class would fail here.
        const CVDFile& made = *node;
        EXPECT_EQ(typeid(made), c.type);
        EXPECT_EQ(node->GetClass(), c.record);
        EXPECT_TRUE(node->IsKindOf(c.name));
        EXPECT_TRUE(node->IsKindOf("CVDFile"));
    }
}

TEST(ClassRecords, TheClassNameConstantsAreTheRegistryKeys)
{
    // These constants are passed to CreateFileA as class names, so a spelling that differs from
    // the registry's would find no class.
    EXPECT_STREQ(CxLogDrawMgr::classCxLogDrawMgr, "CxLogDrawMgr");
    EXPECT_STREQ(CxLogDrawMgr2::classCxLogDrawMgr2, "CxLogDrawMgr2");
    EXPECT_STREQ(CxLogTrack::classCxLogTrack, "CxLogTrack");
    EXPECT_STREQ(CxLogCurve::classCxLogCurve, "CxLogCurve");
    EXPECT_STREQ(CxLogDepth::classCxLogDepth, "CxLogDepth");
}

TEST(ClassRecords, ADepthTrackIsAKindOfCurveButNotTheReverse)
{
    CxLogDepth depth;
    CxLogCurve curve;
    EXPECT_TRUE(depth.IsKindOf("CxLogCurve"));
    EXPECT_FALSE(curve.IsKindOf("CxLogDepth"));
    EXPECT_FALSE(depth.IsKindOf("CxLogTrack"));
}

TEST(ClassRecords, TheTreeCreatesChildrenOfTheNamedClass)
{
    CVDFile root;
    CVDFile* track = root.CreateFileA("t", nullptr, "CxLogTrack");
    ASSERT_NE(track, nullptr);
    // No null check is needed for depth: a dynamic_cast of null is null and fails the expectation
    // below. track is dereferenced, so it is asserted first.
    CVDFile* depth = track->CreateFileA("DEPT", nullptr, "CxLogDepth");
    EXPECT_NE(dynamic_cast<CxLogTrack*>(track), nullptr);
    EXPECT_NE(dynamic_cast<CxLogDepth*>(depth), nullptr);
}

} // namespace
