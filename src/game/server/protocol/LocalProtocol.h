#pragma once

#include "game/server/protocol/GameLocalProtocol.h"

// Makes the front answer requests with this handler. Put it after the handler, in its .cpp.
#define REGISTER_PROTOCOL(T) [[maybe_unused]] static const bool isRegistered##T = ::Game::registerProtocol<T>()

namespace Game {

// Writes a record's TRACED fields as JSON after its name.
class PacketTrace {
public:
    explicit PacketTrace(const std::type_info& type);

    template <class... Values>
    void operator()(std::string_view names, const Values&... values) {
        write(names, {{&values, &valueType<Values>()}...});
    }
    std::string finish();

private:
    void write(std::string_view names, std::initializer_list<std::pair<const void*, const ValueType*>> values);

    std::string m_name;
    JsonWriter m_writer;
};

// The handler of one kind of request. It checks first and answers the first refusal with error(), having changed
// nothing; whether a success saves is in isSavingProtocol.
template <class Req>
class LocalProtocol : public GameLocalProtocol {
public:
    using Request = Req;
    using Response = typename Req::Response;

    void process(const Req_LocalData& request, const Completion& completion) final {
        completion(std::make_shared<Response>(answer(static_cast<const Request&>(request))));
    }

protected:
    virtual Response answer(const Request& request) = 0;

    static Response error(eLocalProtocolError code) { return Res_LocalData::createError<Response>(code); }

private:
    const Res_GameData* asGameData(const Res_LocalData& response) const final {
        if constexpr (std::derived_from<Response, Res_GameData>)
            return &static_cast<const Res_GameData&>(response);
        return nullptr;
    }

    std::string toTrace(const Req_LocalData& request) const final {
        return trace(static_cast<const Request&>(request));
    }
    std::string toTrace(const Res_LocalData& response) const final {
        return trace(static_cast<const Response&>(response));
    }

    template <class Packet>
    static std::string trace(const Packet& packet) {
        PacketTrace trace(typeid(Packet));
        if constexpr (std::derived_from<Packet, Res_GameData>)
            trace("isNewClearMission, newPackageShopIds", packet.isNewClearMission, packet.newPackageShopIds);
        if constexpr (requires { packet.traceFields(trace); })
            packet.traceFields(trace);
        return trace.finish();
    }
};

struct ProtocolRegistration {
    eLocalProtocol protocol;
    std::shared_ptr<LocalDataProtocol> (*create)();
};

// Filled by REGISTER_PROTOCOL before main starts.
std::vector<ProtocolRegistration>& registeredProtocols();

template <class T>
bool registerProtocol() {
    registeredProtocols().push_back(
        {T::Request::protocol, []() -> std::shared_ptr<LocalDataProtocol> { return std::make_shared<T>(); }});
    return true;
}

} // namespace Game
