/*
 * Turns a text such as "Tabs:UITab.onSelect(2)" into a target, a method name and an optional
 * argument, and calls it later. parse() looks the method up once to reject a wrong name early;
 * call() looks it up again by name each time, with the argument as text.
 */
#include "engine/scene/Handler.h"

namespace Engine {
namespace {

Component& findUpwards(Object& start, std::string_view className) {
    for (Ref<Object> object = start; object; object = object->parent())
        for (int i = 0; i < object->componentCount(); ++i)
            if (object->component(i).fieldList().isA(className))
                return object->component(i);
    fail("there is no {} on or above \"{}\"", className, start.name());
}

} // namespace

void Handler::call(const std::string& argument) const {
    if (m_target)
        m_target->fieldList().findMethod(m_target->fieldOwner(), m_method, argument)();
}

void ValueTypeOf<Handler>::parse(void* value, std::string_view text, Object* owner) const {
    // Clearing first leaves the handler empty for an empty text, and also when a later check
    // throws, as the target is set last.
    Handler& handler = as(value) = {};
    if (text.empty())
        return;
    // "UITab.onSelect(2)" leaves "UITab.onSelect" and the argument "2"; "()" gives an empty
    // argument, which still counts as given.
    if (const auto open = text.find('('); open != text.npos && text.back() == ')') {
        handler.m_argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    const auto colon = text.find(':');
    // Without a colon, npos + 1 wraps to 0 and the whole text is split.
    const auto names = split(text.substr(colon + 1), '.');
    if (names.size() != 2)
        fail("\"{}\" is not Component.method", text);

    Component& target =
        findUpwards(Detail::resolveFrom(owner, colon == text.npos ? "." : text.substr(0, colon)), names[0]);
    // Where the caller supplies the argument, any number stands in for it.
    if (!target.fieldList().findMethod(target.fieldOwner(), names[1], handler.m_argument.value_or("0")))
        fail("{} has no method \"{}\"", target.fieldList().name, names[1]);
    handler.m_target = target;
    handler.m_method = names[1];
}

void ValueTypeOf<Handler>::copy(void* to, const void* from, const CloneMap* clones) const {
    as(to) = as(from);
    // A target outside the cloned tree is not in the map and stays as it was.
    if (clones)
        as(to).m_target = clones->remap(as(from).m_target);
}

} // namespace Engine
