/*
 * Builds the text form of a packet, a type name followed by one JSON object, and holds the list
 * that handler registration fills.
 */
#include "game/server/protocol/LocalProtocol.h"

namespace Game {

PacketTrace::PacketTrace(const std::type_info& type) : m_name(typeName(type)), m_writer(false) {
    m_writer.beginObject();
}

void PacketTrace::write(std::string_view names,
                        std::initializer_list<std::pair<const void*, const ValueType*>> values) {
    auto value = values.begin();
    // Names and values are matched by position, so both must have the same order and number.
    for (const std::string_view name : split(names, ',')) {
        m_writer.key(trimmed(name));
        value->second->writeJson(value->first, m_writer);
        ++value;
    }
}

std::string PacketTrace::finish() {
    m_writer.endObject();
    return m_name + " : " + m_writer.take();
}

std::vector<ProtocolRegistration>& registeredProtocols() {
    // Created on first use, because registrations run during static initialization, whose order
    // across source files is not fixed.
    static std::vector<ProtocolRegistration> registrations;
    return registrations;
}

} // namespace Game
