#pragma once
/// @file CUndoMgr.h

#include <memory>
#include <string>
#include <vector>

/// One reversible change.
class CUndoStep {
public:
    virtual ~CUndoStep() = default;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual std::string Describe() const { return {}; }
};

/// Undo and redo stacks. Adding a step clears what could be redone.
class CUndoMgr {
public:
    CUndoMgr() = default;
    explicit CUndoMgr(int limit) : m_limit(limit) {}

    void Add(std::unique_ptr<CUndoStep> step);
    /// Undoes up to n steps; returns how many were undone.
    int Undo(int n = 1);
    int Redo(int n = 1);
    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    int UndoCount() const { return static_cast<int>(m_undo.size()); }
    int RedoCount() const { return static_cast<int>(m_redo.size()); }
    /// What the next undo or redo would do, as its step describes itself;
    /// empty when there is none.
    std::string UndoName() const { return m_undo.empty() ? std::string() : m_undo.back()->Describe(); }
    std::string RedoName() const { return m_redo.empty() ? std::string() : m_redo.back()->Describe(); }
    void Clear();

private:
    int m_limit = 100;
    std::vector<std::unique_ptr<CUndoStep>> m_undo;
    std::vector<std::unique_ptr<CUndoStep>> m_redo;
};
