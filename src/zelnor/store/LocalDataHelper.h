#pragma once

#include "engine/core/Signal.h"
#include "zelnor/common/ComponentSingleton.h"
#include "zelnor/store/LocalData.h"
#include "zelnor/store/LocalDataProtocol.h"
#include "zelnor/store/LocalMultiRequester.h"
#include "zelnor/system/Crypto.h"

namespace Zelnor {

// The player's saved state and the road of every change to it: a cache of blocks, each one encrypted preference, and
// the handlers that answer requests by changing them. A request is answered and saved before `request` returns.
class LocalDataHelper : public ComponentSingleton<LocalDataHelper> {
public:
    using BatchCallback = std::function<void(bool isSuccess, const std::vector<ResponsePtr>& responses)>;

    static void describe(Fields<LocalDataHelper>& f);

    virtual void initialize(std::string iv, std::string key);

    // The callback also hears errors.
    template <std::derived_from<Req_LocalData> Request>
    void request(const Request& request, ResponseCallback<Request> callback = {}) {
        send(request, typeid(Request), toCompletion<Request>(std::move(callback)));
    }
    // The callback follows the last answer, and is never called for an empty batch.
    void request(const LocalMultiRequester& multi, const BatchCallback& callback);

    // Loads the block or creates it. One that cannot be read is kept under "NAME.damaged-N" and created anew.
    template <class T>
    std::shared_ptr<T> addData(const std::string& name) {
        return std::dynamic_pointer_cast<T>(addData(name, blockType<T>));
    }
    // Marks the block used, even for a read. Null when it is not a T.
    template <class T>
    std::shared_ptr<T> getData(const std::string& name) {
        return std::dynamic_pointer_cast<T>(getData(name, blockType<T>));
    }
    // The blocks that could not be read and started anew, in the order they were found, until forgetResetDatas().
    // The list is saved with the blocks, so that a game that is quit or killed before the player has read it tells
    // it again at the next start.
    std::vector<std::string> resetDatas() const;
    // Once the player has read the list.
    void forgetResetDatas();
    // Whether it is in the cache.
    bool isExistData(const std::string& name) const { return m_datas.contains(name); }
    // In one transaction, so that a kill cannot store an item without its price.
    void saveUsedDatas();
    void setDailyReset();
    // The next uuid for a LocalMember.
    virtual std::int64_t makeMemberUuid() = 0;

    std::string getCloudData(std::string iv, std::string key, bool isPrettyPrint = false) const;
    // Replaces the blocks that the text holds. False, with nothing changed, unless all of them are known and readable.
    [[nodiscard]] bool setCloudData(std::string_view text, std::string iv, std::string key);
    // After a cloud load, when whatever was fetched from the old blocks is stale.
    Signal<> datasReplaced;

    void onAppPause(bool isPaused) override;
    void onAppQuit() override;

protected:
    // An override calls the base, then adds its own.
    virtual void initDatas() { m_datas.clear(); }
    virtual void initProtocols() { m_protocols.clear(); }

    template <class T>
    void addProtocol(IntKey pid, bool isSaveData) {
        addProtocol(pid, isSaveData, std::make_shared<T>());
    }
    void addProtocol(int pid, bool isSaveData, std::shared_ptr<LocalDataProtocol> protocol);
    std::shared_ptr<LocalDataProtocol> findProtocol(int pid) const;

    // The road of every request.
    virtual void send(const Req_LocalData& request, const std::type_info& type, const Completion& completion);
    virtual std::string errorToText(int error) const { return std::to_string(error); }
    virtual void openErrorMsgBox(int /*error*/, const Args& /*errorArgs*/, const std::string& /*errorText*/) {}
    // After a saving request has saved.
    virtual void saveIosRestoreDatas(int /*pid*/) {}

private:
    struct BlockType {
        std::shared_ptr<LocalData> (*make)();
        const RecordType& (*fieldList)();
    };
    struct Block {
        static Block parse(const std::string& name, BlockType type, std::string_view json);
        std::string toJson(bool isPrettyPrint = false) const;

        std::shared_ptr<LocalData> data;
        BlockType type;
    };
    using StoredTexts = std::vector<std::pair<std::string, std::string>>;

    template <class T>
    static constexpr BlockType blockType{[]() -> std::shared_ptr<LocalData> { return std::make_shared<T>(); },
                                         recordType<T>};

    std::shared_ptr<LocalData> addData(const std::string& name, BlockType type);
    std::shared_ptr<LocalData> getData(const std::string& name, BlockType type);
    std::optional<Block> getPrefsData(const std::string& name, BlockType type);
    void setPrefsData(const Block& block) const;
    std::vector<Block> cachedBlocks() const;
    StoredTexts readCloudData(std::string_view text, const Crypto& crypto) const;
    void settle(const LocalDataProtocol& protocol, int pid, const Res_LocalData& response);
    bool isTracing() const { return m_isShowLog && Logx::isActive(); }

    bool m_isShowLog = true;
    OrderedMap<std::string, Block> m_datas;
    OrderedMap<int, std::shared_ptr<LocalDataProtocol>> m_protocols;
    Crypto m_crypto;
};

} // namespace Zelnor
