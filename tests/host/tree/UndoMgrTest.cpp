/*
 * Checks the undo manager through steps that edit one shared string, so a wrong order or count
 * shows in the text. Do builds an AppendStep, which makes its change at once, and hands it to the
 * manager already carried out.
 */
#include "host/tree/CUndoMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Each step appends to or trims a shared text, so the order of undo and
// redo shows in the result.
class AppendStep : public CUndoStep {
public:
    AppendStep(std::string& text, std::string part) : m_text(text), m_part(std::move(part))
    {
        m_text += m_part;
    }
    // Cuts by length alone, so it is right only while this step's part is at the end: steps must
    // be undone last first.
    void Undo() override { m_text.erase(m_text.size() - m_part.size()); }
    void Redo() override { m_text += m_part; }

private:
    std::string& m_text;
    std::string m_part;
};

class Undo : public ::testing::Test {
protected:
    void Do(const char* part) { mgr.Add(std::make_unique<AppendStep>(text, part)); }
    // Declared before mgr so that it outlives the steps, which hold a reference to it.
    std::string text;
    CUndoMgr mgr;
};

TEST_F(Undo, StepsMoveBetweenTheStacks)
{
    EXPECT_FALSE(mgr.CanUndo());
    EXPECT_FALSE(mgr.CanRedo());
    Do("a");
    Do("b");
    Do("c");
    EXPECT_EQ(mgr.Undo(), 1);
    EXPECT_EQ(text, "ab");
    // Only two steps are left, so asking for five undoes two and returns that number.
    EXPECT_EQ(mgr.Undo(5), 2);
    EXPECT_EQ(text, "");
    EXPECT_FALSE(mgr.CanUndo());
    EXPECT_EQ(mgr.RedoCount(), 3);
    EXPECT_EQ(mgr.Redo(2), 2);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(mgr.UndoCount(), 2);
    EXPECT_EQ(mgr.RedoCount(), 1);
    EXPECT_EQ(mgr.Undo(0), 0);
    EXPECT_EQ(mgr.Redo(-1), 0);
    EXPECT_EQ(text, "ab");
}

TEST_F(Undo, AddingAStepForgetsWhatCouldBeRedone)
{
    Do("a");
    Do("b");
    mgr.Undo();
    Do("x");
    EXPECT_FALSE(mgr.CanRedo());
    EXPECT_EQ(mgr.Redo(), 0);
    EXPECT_EQ(text, "ax");
    mgr.Add(nullptr);
    EXPECT_EQ(mgr.UndoCount(), 2);
}

TEST_F(Undo, TheLimitDropsTheOldestSteps)
{
    mgr = CUndoMgr(2);
    Do("a");
    Do("b");
    Do("c");
    EXPECT_EQ(mgr.UndoCount(), 2);
    EXPECT_EQ(mgr.Undo(3), 2);
    EXPECT_EQ(text, "a"); // "a" can no longer be undone
}

TEST_F(Undo, ClearEmptiesBothStacks)
{
    Do("a");
    Do("b");
    mgr.Undo();
    mgr.Clear();
    EXPECT_FALSE(mgr.CanUndo());
    EXPECT_FALSE(mgr.CanRedo());
    EXPECT_EQ(text, "a");
}

} // namespace
