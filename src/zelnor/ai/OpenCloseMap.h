#pragma once

#include "zelnor/common/Logx.h"

#include <stdexcept>
#include <vector>

namespace Zelnor {

// A set of the nodes of a grid, found by their X and Y. Slips in its bookkeeping are logged, and it goes on.
template <class Node>
class OpenCloseMap {
public:
    OpenCloseMap() = default;
    OpenCloseMap(int inWidth, int inHeight) : m_Map(inWidth, std::vector<Node*>(inHeight)) {}

    int Width() const { return static_cast<int>(m_Map.size()); }
    int Height() const { return m_Map.empty() ? 0 : static_cast<int>(m_Map[0].size()); }
    int Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // What the cell holds, or null.
    Node* at(int x, int y) const { return m_Map.at(x).at(y); }
    Node* operator[](const Node& node) const { return at(node.X, node.Y); }

    bool Contains(const Node& node) const {
        const Node* held = (*this)[node];
        expect(!held || held == &node, node, "holds another node");
        return held != nullptr;
    }

    void Add(Node& node) {
        expect(!(*this)[node], node, "is taken");
        ++m_count;
        m_Map[node.X][node.Y] = &node;
    }

    void Remove(const Node& node) {
        expect((*this)[node] == &node, node, "does not hold this node");
        --m_count;
        m_Map[node.X][node.Y] = nullptr;
    }

    void Clear() {
        m_count = 0;
        for (auto& column : m_Map)
            std::ranges::fill(column, nullptr);
    }

private:
    static void expect(bool condition, const Node& node, std::string_view fault) {
        if (!condition)
            Logx::exception(std::logic_error(formatText("cell {0} {1} {2}", node.X, node.Y, fault)));
    }

    std::vector<std::vector<Node*>> m_Map;
    int m_count = 0;
};

} // namespace Zelnor
