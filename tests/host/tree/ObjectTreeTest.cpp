/*
 * Builds small trees of nodes and checks creation by class name, path lookup, sibling order,
 * deletion, change of owner, disks held as members, and the class registry. A node is made from
 * the name of its class: constructing a class record enters it in the registry, and CreateFileA
 * looks the name up there. The fixture makes a fresh root, well and logs tree for each test that
 * uses it. Its node class logs the notices it gets as a parent, so tests can compare structure and
 * event order together. Tests of the registry make short-lived records and depend on scope or
 * reset to take them out again.
 */
#include "host/tree/CVDClassInfo.h"
#include "host/tree/CVDFile.h"
#include "host/tree/CVDisk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A node class of our own, registered like the plot classes are, that also
// records what its parent is told.
class TestNode : public CVDFile {
public:
    // Each class has to return its own record here; without the override in TestLeaf, a leaf would
    // report itself as a TestNode.
    CVDClassInfo* GetClass() override { return &sClassInfo; }
    void OnCreateFile(CVDFile* child) override
    {
        events.push_back(std::string("create ") + child->GetName());
    }
    void OnDeleteFile(CVDFile* child) override
    {
        // The child's name can still be read at this point because the notice comes before the
        // node is destroyed. It is copied, so the entry outlives the child.
        events.push_back(std::string("delete ") + child->GetName());
    }

    static CVDFile* Create() { return new TestNode; }
    // Names the record one step up. TestLeaf's version names TestNode's record, so the chain runs
    // TestLeaf, TestNode, CVDFile and ends there.
    static CVDClassInfo* Base() { return &CVDFile::sClassInfo; }
    static CVDClassInfo sClassInfo;

    std::vector<std::string> events;
};
// The string is the lookup key, so it must match the text passed to CreateFileA exactly, case
// included.
CVDClassInfo TestNode::sClassInfo("TestNode", &TestNode::Create, &TestNode::Base);

// Derived twice, to show IsKindOf walks the whole chain.
class TestLeaf : public TestNode {
public:
    CVDClassInfo* GetClass() override { return &sClassInfo; }
    static CVDFile* Create() { return new TestLeaf; }
    static CVDClassInfo* Base() { return &TestNode::sClassInfo; }
    static CVDClassInfo sClassInfo;
};
CVDClassInfo TestLeaf::sClassInfo("TestLeaf", &TestLeaf::Create, &TestLeaf::Base);

// A node that holds a disk as a member, as a plot manager holds its tracks.
class Holder : public TestNode {
public:
    // Passing this makes the holder the disk's parent without entering the disk in the holder's
    // child list. Paths therefore run through "Tracks" while the holder's file count stays 0.
    Holder() : disk(this) { disk.SetName("Tracks"); }
    CVDisk disk;
};

// Lists the direct children in sibling order, so one comparison checks membership, count and
// order.
std::vector<std::string> Names(const CVDFile& parent)
{
    std::vector<std::string> out;
    for (int i = 0; i < parent.GetFileCount(); ++i)
        out.push_back(parent.GetFileAt(i)->GetName());
    return out;
}

// root ── well ── logs ── GR
//                     └── DT
class Tree : public ::testing::Test {
protected:
    Tree()
    {
        root.SetName("root");
        // The order is fixed: each node is created on the one returned before it, so a null result
        // would be dereferenced by the next step. The pointers kept here do not own the nodes.
        well = root.CreateFileA("well", nullptr, "TestNode");
        logs = well->CreateFileA("logs", nullptr, "TestNode");
        gr = logs->CreateFileA("GR", nullptr, "TestLeaf");
        dt = logs->CreateFileA("DT", nullptr, "CVDFile");
    }
    TestNode root;
    CVDFile* well;
    CVDFile* logs;
    CVDFile* gr;
    CVDFile* dt;
};

TEST_F(Tree, CreateFileAppendsANodeOfTheRegisteredClassAndTellsTheParent)
{
    ASSERT_NE(gr, nullptr);
    EXPECT_EQ(gr->GetClass(), &TestLeaf::sClassInfo);
    EXPECT_EQ(gr->GetParent(), logs);
    EXPECT_EQ(Names(*logs), (std::vector<std::string>{"GR", "DT"}));
    // Only the direct parent is told: root hears of well, but not of logs, GR or DT further down.
    EXPECT_EQ(root.events, (std::vector<std::string>{"create well"}));
    // The cast is valid because the fixture created logs as a "TestNode"; DT, a plain CVDFile,
    // could not be cast this way.
    EXPECT_EQ(static_cast<TestNode*>(logs)->events, (std::vector<std::string>{"create GR", "create DT"}));
}

TEST_F(Tree, CreateFileWithAnUnknownClassOrNullNameBehaves)
{
    // A class name that is unknown or null gives null and adds nothing, so the count stays 2. A
    // null node name is accepted and becomes an empty one.
    EXPECT_EQ(logs->CreateFileA("x", nullptr, "NoSuchClass"), nullptr);
    EXPECT_EQ(logs->CreateFileA("x", nullptr, nullptr), nullptr);
    EXPECT_EQ(logs->GetFileCount(), 2);
    CVDFile* unnamed = logs->CreateFileA(nullptr, nullptr, "CVDFile");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_STREQ(unnamed->GetName(), "");
}

TEST_F(Tree, FindFileExResolvesPaths)
{
    struct Case {
        CVDFile* from;
        const char* path;
        CVDFile* expected;
    };
    // A leading slash starts at the top whichever node is asked, and a trailing slash changes
    // nothing. From logs, "GR/../../.." goes to GR, back to logs, then well, then root. Climbing
    // above the root, a missing step, and an empty or null path all give null; an empty path does
    // not mean the node itself.
    const Case cases[] = {
        {dt, "/well/logs/GR", gr},
        {dt, "/", &root},
        {&root, "well/logs/", logs},
        {gr, "..", logs},
        {gr, "../DT", dt},
        {gr, "./../../logs/./GR", gr},
        {logs, "GR/../../..", &root},
        {&root, "..", nullptr},
        {&root, "well/missing/GR", nullptr},
        {&root, "/well/logs/GR/deeper", nullptr},
        {&root, "", nullptr},
        {&root, nullptr, nullptr},
    };
    // The message replaces a null path with text, since streaming a null char pointer is
    // undefined.
    for (const Case& c : cases)
        EXPECT_EQ(c.from->FindFileEx(c.path), c.expected)
            << "from " << c.from->GetName() << ": " << (c.path ? c.path : "(null)");
}

TEST_F(Tree, NamesMayHoldAnyByteButSlash)
{
    // Spaces, dots, colons and bytes above 0x7F are ordinary parts of a name; a dot has meaning
    // only when "." or ".." is the whole path step.
    CVDFile* odd = logs->CreateFileA("a b.c:\xE6\xB5\x8B", nullptr, "CVDFile");
    EXPECT_EQ(root.FindFileEx("/well/logs/a b.c:\xE6\xB5\x8B"), odd);
    EXPECT_EQ(logs->FindFile("a b.c"), nullptr); // exact names only
    EXPECT_EQ(logs->FindFile("gr"), nullptr);
}

TEST_F(Tree, PathNamesClimbToTheRoot)
{
    // The top node's own name is left out of paths: it is called "root", yet its path is "/" and
    // its child's is "/well".
    EXPECT_STREQ(root.GetVDPathName(), "/");
    EXPECT_STREQ(well->GetVDPathName(), "/well");
    EXPECT_STREQ(gr->GetVDPathName(), "/well/logs/GR");
    EXPECT_EQ(gr->GetTop(), &root);
    EXPECT_EQ(root.GetTop(), &root);
    EXPECT_EQ(root.FindFileEx(gr->GetVDPathName()), gr);
}

TEST_F(Tree, MoveThisToBeforeReordersSiblingsOnly)
{
    CVDFile* nphi = logs->CreateFileA("NPHI", nullptr, "CVDFile");
    EXPECT_TRUE(nphi->MoveThisToBefore(gr));
    EXPECT_EQ(Names(*logs), (std::vector<std::string>{"NPHI", "GR", "DT"}));
    // Moving towards the end shifts the target: DT is at index 2 while NPHI is in front, and at 1
    // once NPHI is taken out. NPHI must land directly before DT, not after it.
    EXPECT_TRUE(nphi->MoveThisToBefore(dt));
    EXPECT_EQ(Names(*logs), (std::vector<std::string>{"GR", "NPHI", "DT"}));
    // Moving a node before itself succeeds and leaves the order alone.
    EXPECT_TRUE(gr->MoveThisToBefore(gr));
    EXPECT_EQ(Names(*logs), (std::vector<std::string>{"GR", "NPHI", "DT"}));

    EXPECT_FALSE(gr->MoveThisToBefore(well)); // not a sibling
    EXPECT_FALSE(gr->MoveThisToBefore(nullptr));
    EXPECT_FALSE(root.MoveThisToBefore(well));
    EXPECT_EQ(Names(*logs), (std::vector<std::string>{"GR", "NPHI", "DT"}));
}

TEST_F(Tree, DeleteFileRemovesTheNodeAfterTellingTheParent)
{
    logs->CreateFileA("sub", nullptr, "CVDFile");
    // This destroys the node, so gr dangles from here on and must not be used again.
    EXPECT_TRUE(gr->DeleteFileA());
    EXPECT_EQ(Names(*logs), (std::vector<std::string>{"DT", "sub"}));
    EXPECT_EQ(static_cast<TestNode*>(logs)->events.back(), "delete GR");

    // The whole branch goes, DT and sub included. The event list of logs goes with it, so the
    // result is checked through well and root.
    EXPECT_TRUE(logs->DeleteFileA());
    EXPECT_EQ(well->GetFileCount(), 0);
    EXPECT_EQ(root.FindFileEx("/well/logs/DT"), nullptr);
}

TEST_F(Tree, ARootCannotDeleteItselfButLosesItsChildren)
{
    // False means that the node itself stays, not that nothing happened: its children are deleted
    // and announced all the same.
    EXPECT_FALSE(root.DeleteFileA());
    EXPECT_EQ(root.GetFileCount(), 0);
    EXPECT_EQ(root.events.back(), "delete well");
}

TEST_F(Tree, ReleaseFileHandsANodeOverAndAddFileTakesItBack)
{
    // Ownership passes to the returned pointer, so gr stays valid while it is detached and has no
    // parent.
    std::unique_ptr<CVDFile> taken = logs->ReleaseFile(gr);
    ASSERT_EQ(taken.get(), gr);
    EXPECT_EQ(gr->GetParent(), nullptr);
    // Once released it is no longer a child of logs, so a second release gives null instead of a
    // second owner.
    EXPECT_EQ(logs->ReleaseFile(gr), nullptr);
    EXPECT_EQ(well->AddFile(std::move(taken)), gr);
    EXPECT_EQ(gr->GetParent(), well);
    EXPECT_STREQ(gr->GetVDPathName(), "/well/GR");
    EXPECT_EQ(well->AddFile(nullptr), nullptr);
}

TEST_F(Tree, GetFileAtOutOfRangeIsNull)
{
    EXPECT_EQ(logs->GetFileAt(-1), nullptr);
    // With two children the valid indices are 0 and 1, so 2 is the first one past the end.
    EXPECT_EQ(logs->GetFileAt(2), nullptr);
    EXPECT_EQ(logs->IndexOf(dt), 1);
    EXPECT_EQ(logs->IndexOf(well), -1);
}

TEST(MemberDisk, ReportsItsOwnerAndIsPartOfPaths)
{
    TestNode root;
    // Allocated with new because AddFile takes over ownership below; the plain pointer remains
    // usable while root holds the node.
    Holder* holder = new Holder;
    holder->SetName("plot");
    root.AddFile(std::unique_ptr<CVDFile>(holder));
    CVDFile* track = holder->disk.CreateFileA("track1", nullptr, "TestNode");

    EXPECT_EQ(holder->disk.GetParent(), holder);
    EXPECT_EQ(holder->GetFileCount(), 0); // a member is not a child
    EXPECT_STREQ(holder->disk.GetVDPathName(), "/plot/Tracks");
    EXPECT_STREQ(track->GetVDPathName(), "/plot/Tracks/track1");
    EXPECT_EQ(track->GetTop(), &root);
    // A node reports the disk above it. The holder sits above its own disk, so it reports none.
    EXPECT_EQ(track->GetDisk(), &holder->disk);
    EXPECT_EQ(holder->GetDisk(), nullptr);
    // Path lookup finds the member disk by name although it is not counted among the holder's
    // children, and ".." leads back out through it.
    EXPECT_EQ(root.FindFileEx("/plot/Tracks/track1"), track);
    EXPECT_EQ(track->FindFileEx("../.."), holder);
}

TEST(MemberDisk, CannotDeleteItselfButDeletesItsChildren)
{
    Holder holder;
    holder.disk.CreateFileA("a", nullptr, "CVDFile");
    holder.disk.CreateFileA("b", nullptr, "CVDFile");
    EXPECT_FALSE(holder.disk.DeleteFileA());
    EXPECT_EQ(holder.disk.GetFileCount(), 0);
    EXPECT_EQ(holder.disk.GetParent(), &holder);
    // The children belonged to the disk, so their creation and deletion were not announced to the
    // holder.
    EXPECT_TRUE(holder.events.empty());
}

// A container whose children are taken as one class (a plot's tracks) holds
// that class and the classes derived from it, made or added, and no other.
TEST(ChildClass, AContainerOfOneClassHoldsItAndItsDerivedClassesOnly)
{
    struct Case {
        const char* cls;
        bool held;
    };
    const Case cases[] = {{"TestNode", true}, {"TestLeaf", true}, {"CVDFile", false}, {"CVDisk", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Holder holder;
        holder.disk.SetChildClass(&TestNode::sClassInfo);
        // CanHold must agree with what CreateFileA and AddFile then do, so all three are checked
        // against the same flag.
        EXPECT_EQ(holder.disk.CanHold(CVDClassInfo::FromName(c.cls)), c.held);
        CVDFile* made = holder.disk.CreateFileA("made", nullptr, c.cls);
        EXPECT_EQ(made != nullptr, c.held);
        // Made without a parent, so that AddFile has to apply the class rule by itself.
        std::unique_ptr<CVDFile> loose(CVDClassInfo::FromName(c.cls)->CreateObject());
        CVDFile* added = holder.disk.AddFile(std::move(loose));
        EXPECT_EQ(added != nullptr, c.held);
        // A class that is held leaves two children, one made and one added; a refused one leaves
        // none.
        EXPECT_EQ(holder.disk.GetFileCount(), c.held ? 2 : 0);

        // a plain node holds any class
        TestNode any;
        EXPECT_TRUE(any.CanHold(CVDClassInfo::FromName(c.cls)));
        EXPECT_NE(any.CreateFileA("made", nullptr, c.cls), nullptr);
    }
    Holder holder;
    holder.disk.SetChildClass(&TestNode::sClassInfo);
    EXPECT_FALSE(holder.disk.CanHold(nullptr));
    // The limit is set on the holder here, apart from the one on its disk. TestNode is the base of
    // TestLeaf, not derived from it, so it is refused until null lifts the limit.
    holder.SetChildClass(&TestLeaf::sClassInfo);
    EXPECT_EQ(holder.CreateFileA("node", nullptr, "TestNode"), nullptr);
    EXPECT_TRUE(holder.events.empty()) << "a refused child is not announced";
    holder.SetChildClass(nullptr);
    EXPECT_NE(holder.CreateFileA("node", nullptr, "TestNode"), nullptr);
}

TEST(NodeState, StartsClearAndKeepsWhatIsSet)
{
    CVDFile node;
    EXPECT_STREQ(node.GetName(), "");
    EXPECT_FALSE(node.IsModified());
    EXPECT_EQ(node.GetVersion(), 0);
    EXPECT_FALSE(node.IsDataItem());
    EXPECT_EQ(node.GetDisk(), nullptr);
    node.SetModified();
    node.SetVersion(0x0101);
    node.SetReadVersion(7);
    node.SetDataItem(true);
    node.SetFileType("log");
    EXPECT_TRUE(node.IsModified());
    EXPECT_EQ(node.GetVersion(), 0x0101);
    // The read version is kept apart from the version: setting it to 7 leaves 0x0101 in place.
    EXPECT_EQ(node.GetReadVersion(), 7);
    EXPECT_TRUE(node.IsDataItem());
    EXPECT_STREQ(node.GetFileType(), "log");
    node.SetModified(false);
    EXPECT_FALSE(node.IsModified());
}

TEST(IsKindOf, FollowsTheBaseChain)
{
    TestLeaf leaf;
    TestNode node;
    CVDisk disk;
    struct Case {
        CVDFile* node;
        const char* className;
        bool expected;
    };
    // The match runs from a class towards its bases only: a leaf is a TestNode, but a TestNode is
    // not a leaf. Unknown and null names are simply false.
    const Case cases[] = {
        {&leaf, "TestLeaf", true},  {&leaf, "TestNode", true},  {&leaf, "CVDFile", true},
        {&node, "TestLeaf", false}, {&node, "TestNode", true},  {&disk, "CVDisk", true},
        {&disk, "CVDFile", true},   {&disk, "TestNode", false}, {&leaf, "NoSuchClass", false},
        {&leaf, nullptr, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.node->IsKindOf(c.className), c.expected)
            << c.node->GetClass()->GetName() << " / " << (c.className ? c.className : "(null)");
}

TEST(ClassRegistry, FindsRecordsAndCreatesNodes)
{
    EXPECT_EQ(CVDClassInfo::FromName("CVDFile"), &CVDFile::sClassInfo);
    EXPECT_EQ(CVDClassInfo::FromName("CVDisk"), &CVDisk::sClassInfo);
    EXPECT_EQ(CVDisk::sClassInfo.GetBaseClass(), &CVDFile::sClassInfo);
    EXPECT_EQ(CVDFile::sClassInfo.GetBaseClass(), nullptr);
    EXPECT_EQ(CVDClassInfo::FromName("cvdfile"), nullptr);
    EXPECT_EQ(CVDClassInfo::FromName(nullptr), nullptr);

    // CreateObject returns a plain pointer that the caller must own, hence the unique_ptr.
    std::unique_ptr<CVDFile> disk(CVDisk::sClassInfo.CreateObject());
    ASSERT_NE(disk, nullptr);
    EXPECT_EQ(disk->GetClass(), &CVDisk::sClassInfo);
}

// A factory that fails as an allocation would; CreateObject has to turn the exception into null,
// and CreateFileA must then add no child.
CVDFile* Throwing()
{
    throw std::bad_alloc();
}

TEST(ClassRegistry, CreateObjectIsNullWithoutFactoryOrMemory)
{
    CVDClassInfo abstract("TestAbstract", nullptr, &TestNode::Base);
    CVDClassInfo starving("TestStarving", &Throwing, &TestNode::Base);
    EXPECT_EQ(abstract.CreateObject(), nullptr);
    EXPECT_EQ(starving.CreateObject(), nullptr);
    TestNode parent;
    EXPECT_EQ(parent.CreateFileA("x", nullptr, "TestStarving"), nullptr);
    EXPECT_EQ(parent.GetFileCount(), 0);
    // Two steps up: TestAbstract names TestNode as its base, which names CVDFile. A record without
    // a factory still takes part in the chain.
    EXPECT_TRUE(abstract.IsDerivedFrom(&CVDFile::sClassInfo));
    EXPECT_FALSE(CVDFile::sClassInfo.IsDerivedFrom(&abstract));
    EXPECT_FALSE(abstract.IsDerivedFrom(nullptr));
}

TEST(ClassRegistry, ARecordLeavesWhenDestroyed)
{
    {
        // The record is registered only while this object lives; the closing brace takes the name
        // out of the registry.
        CVDClassInfo plugin("TestPluginClass", &TestNode::Create, &TestNode::Base);
        EXPECT_EQ(CVDClassInfo::FromName("TestPluginClass"), &plugin);
    }
    EXPECT_EQ(CVDClassInfo::FromName("TestPluginClass"), nullptr);
    TestNode parent;
    EXPECT_EQ(parent.CreateFileA("x", nullptr, "TestPluginClass"), nullptr);
}

TEST(ClassRegistry, ALaterRecordShadowsAnEarlierOneUntilItGoes)
{
    // Both records carry the same name and differ in their factory, so the class of a created node
    // shows which one was used.
    auto first = std::make_unique<CVDClassInfo>("TestShadowed", &TestNode::Create, &TestNode::Base);
    auto second = std::make_unique<CVDClassInfo>("TestShadowed", &TestLeaf::Create, &TestNode::Base);
    EXPECT_EQ(CVDClassInfo::FromName("TestShadowed"), second.get());
    TestNode parent;
    // The node reports TestLeaf's static record, not the one it was looked up by, because GetClass
    // belongs to the node's class.
    EXPECT_EQ(parent.CreateFileA("x", nullptr, "TestShadowed")->GetClass(), &TestLeaf::sClassInfo);

    second.reset();
    EXPECT_EQ(CVDClassInfo::FromName("TestShadowed"), first.get());

    // The older one may also go first; the newer stays in force.
    second = std::make_unique<CVDClassInfo>("TestShadowed", &TestLeaf::Create, &TestNode::Base);
    first.reset();
    EXPECT_EQ(CVDClassInfo::FromName("TestShadowed"), second.get());
    second.reset();
    EXPECT_EQ(CVDClassInfo::FromName("TestShadowed"), nullptr);
}

} // namespace
