#pragma once

/// The task objects of one tree, made side by side in the order the tree is read, which is the order in which a walk
/// of the tree visits them: a tick then reads its tasks from few and neighbouring lines of memory. The tasks live as
/// long as the arena, and end in the reverse order of their making.

#include "sim/systems/trees/tree_task.h"

#include <memory_resource>

namespace tussel {

class TreeTaskArena {
public:
    TreeTaskArena() = default;
    TreeTaskArena(TreeTaskArena&& other) noexcept
        : m_tasks(std::exchange(other.m_tasks, {})), m_memory(std::move(other.m_memory)) {}
    TreeTaskArena& operator=(TreeTaskArena&& other) noexcept {
        if (this != &other) {
            Clear();
            m_tasks = std::exchange(other.m_tasks, {});
            m_memory = std::move(other.m_memory);
        }
        return *this;
    }
    TreeTaskArena(const TreeTaskArena&) = delete;
    TreeTaskArena& operator=(const TreeTaskArena&) = delete;
    ~TreeTaskArena() { Clear(); }

    template <class T> T& Make() {
        if (!m_memory) {
            m_memory = std::make_unique<std::pmr::monotonic_buffer_resource>(FIRST_BLOCK_SIZE);
        }
        m_tasks.reserve(m_tasks.size() + 1);
        T* task = ::new (m_memory->allocate(sizeof(T), std::max(alignof(T), LINE_SIZE))) T();
        m_tasks.push_back(task);
        return *task;
    }

    std::size_t size() const { return m_tasks.size(); }
    bool empty() const { return m_tasks.empty(); }
    TreeTask* operator[](std::size_t position) const { return m_tasks[position]; }
    auto begin() const { return m_tasks.begin(); }
    auto end() const { return m_tasks.end(); }

private:
    /// Enough for the tasks of a bot's tree.
    static constexpr std::size_t FIRST_BLOCK_SIZE = 16 * 1024;
    /// A task starts on a line of its own, so that what a step reads of it, which comes first, lies on one line.
    static constexpr std::size_t LINE_SIZE = 64;

    void Clear() {
        for (auto task = m_tasks.rbegin(); task != m_tasks.rend(); ++task) {
            std::destroy_at(*task);
        }
        m_tasks.clear();
        m_memory.reset();
    }

    std::vector<TreeTask*> m_tasks;
    /// Held by pointer, so that the arena can move while its tasks stay where they are.
    std::unique_ptr<std::pmr::monotonic_buffer_resource> m_memory;
};

} // namespace tussel
