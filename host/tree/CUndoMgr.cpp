/*
 * Moves owned steps between two stacks whose backs are the next step to undo or redo; a step is
 * popped before it runs and reaches the other stack only once it has returned.
 */
#include "CUndoMgr.h"

void CUndoMgr::Add(std::unique_ptr<CUndoStep> step)
{
    if (!step) return;
    m_redo.clear();
    // A limit of zero or less keeps no steps at all.
    if (m_limit <= 0) return;
    m_undo.push_back(std::move(step));
    const size_t limit = static_cast<size_t>(m_limit);
    // Drops the oldest steps from the front: with a limit of 100 and 101 steps held, one goes.
    if (m_undo.size() > limit)
        m_undo.erase(m_undo.begin(), m_undo.end() - static_cast<std::ptrdiff_t>(limit));
}

int CUndoMgr::Undo(int n)
{
    int done = 0;
    while (done < n && !m_undo.empty()) {
        std::unique_ptr<CUndoStep> step = std::move(m_undo.back());
        m_undo.pop_back();
        step->Undo();
        m_redo.push_back(std::move(step));
        ++done;
    }
    return done;
}

int CUndoMgr::Redo(int n)
{
    int done = 0;
    while (done < n && !m_redo.empty()) {
        std::unique_ptr<CUndoStep> step = std::move(m_redo.back());
        m_redo.pop_back();
        step->Redo();
        m_undo.push_back(std::move(step));
        ++done;
    }
    return done;
}

void CUndoMgr::Clear()
{
    m_undo.clear();
    m_redo.clear();
}
