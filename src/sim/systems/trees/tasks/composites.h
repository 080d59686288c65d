#pragma once

/// Composites that run one child at a time, until one gives the result that ends them.

#include "sim/systems/trees/tree_runner.h"

#include <algorithm>
#include <numeric>

namespace tussel::tree_tasks {

template <TreeStatus ENDING> class InOrder : public TreeComposite {
public:
    /// The children stay as they are while the tree runs. Counted here, they are read from beside the position, which
    /// spares each step a line of memory; a class built on this one that wakes must wake it too.
    void OnAwake() override { m_childCount = ChildCount(); }
    int CurrentChildIndex() const override { return m_position; }
    bool CanExecute() override { return m_position < m_childCount && m_status != ENDING; }
    void OnChildExecuted(TreeStatus status) override {
        ++m_position;
        m_status = status;
    }
    void RewindTo(int childIndex) override {
        m_position = childIndex;
        m_status = Inactive;
    }
    void OnEnd() override { RewindTo(0); }

private:
    int m_position = 0;
    TreeStatus m_status = Inactive;
    int m_childCount = 0;
};

using Sequence = InOrder<Failure>;
using Selector = InOrder<Success>;

/// Highest priority first; equal priorities in child order.
class PrioritySelector final : public Selector {
public:
    void OnStart() override {
        m_order.clear();
        for (int child = 0; child < ChildCount(); ++child) {
            const float priority = Children[child]->GetPriority();
            const auto isLower = [&](int other) { return Children[other]->GetPriority() < priority; };
            m_order.insert(std::ranges::find_if(m_order, isLower), child);
        }
    }
    int CurrentChildIndex() const override { return m_order.at(Selector::CurrentChildIndex()); }

private:
    std::vector<int> m_order;
};

template <TreeStatus ENDING> class InRandomOrder : public TreeComposite {
public:
    void OnAwake() override {
        m_deck.resize(Children.size());
        std::iota(m_deck.begin(), m_deck.end(), 0);
    }
    void OnStart() override { Shuffle(); }
    int CurrentChildIndex() const override { return m_untried.back(); }
    bool CanExecute() override { return !m_untried.empty() && m_status != ENDING; }
    void OnChildExecuted(TreeStatus status) override {
        if (!m_untried.empty()) {
            m_untried.pop_back();
        }
        m_status = status;
    }
    void RewindTo(int) override {
        OnEnd();
        Shuffle();
    }
    void OnEnd() override {
        m_status = Inactive;
        m_untried.clear();
    }

protected:
    /// The deck stays as it is left, so each shuffle starts from the last.
    void Shuffle() {
        m_lastOrder.clear();
        for (int left = static_cast<int>(m_deck.size()); left > 0; --left) {
            const int drawn = Owner->Runner()->Random.Range(0, left);
            m_lastOrder.push_back(m_deck[drawn]);
            std::swap(m_deck[drawn], m_deck[left - 1]);
        }
        RepeatLastOrder();
    }
    void RepeatLastOrder() { m_untried.insert(m_untried.end(), m_lastOrder.begin(), m_lastOrder.end()); }

private:
    std::vector<int> m_deck;
    std::vector<int> m_lastOrder;
    std::vector<int> m_untried;
    TreeStatus m_status = Inactive;
};

using RandomSequence = InRandomOrder<Failure>;
using RandomSelector = InRandomOrder<Success>;

/// A random selector that keeps its order for a number of starts, so that a bot does not dither.
class TemporalRandomSelector final : public RandomSelector {
public:
    std::int32_t CountBeforeShuffle = 60;

    TreeFields Fields() override {
        return JoinFields({{"CountBeforeShuffle", CountBeforeShuffle}}, RandomSelector::Fields());
    }
    void OnStart() override {
        if (m_shuffleCounter > 1) {
            --m_shuffleCounter;
            RepeatLastOrder();
        } else {
            Shuffle();
            m_shuffleCounter = CountBeforeShuffle;
        }
    }

private:
    std::int32_t m_shuffleCounter = 0;
};

} // namespace tussel::tree_tasks
