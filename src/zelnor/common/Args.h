#pragma once

#include <any>
#include <string>
#include <vector>

namespace Zelnor {

// The loosely typed arguments of a state or a message: Args(stageId, "intro"), read as args.get<int>(0). Texts are
// kept as std::string; everything else is read as exactly the type that was given.
class Args {
public:
    Args() = default;
    template <class... Values>
    explicit Args(Values... values) {
        (add(std::move(values)), ...);
    }

    template <class T>
    void add(T value) {
        if constexpr (std::is_convertible_v<T, std::string_view>)
            m_values.emplace_back(std::string(std::move(value)));
        else
            m_values.emplace_back(std::move(value));
    }

    int size() const { return static_cast<int>(m_values.size()); }
    bool empty() const { return m_values.empty(); }

    // Null when there is no such argument or it is not a T.
    template <class T>
    const T* find(int index) const {
        return index >= 0 && index < size() ? std::any_cast<T>(&m_values[index]) : nullptr;
    }
    // Throws instead.
    template <class T>
    const T& get(int index) const {
        const T* value = find<T>(index);
        if (!value)
            failToGet(index, typeid(T));
        return *value;
    }

private:
    [[noreturn]] void failToGet(int index, const std::type_info& wanted) const;

    std::vector<std::any> m_values;
};

} // namespace Zelnor
