/*
 * Loads, caches and stores the player's blocks and runs the requests that change them. A block is
 * decrypted and parsed from its preference when first asked for and then lives in m_datas; a
 * lookup marks it used, and saveUsedDatas writes the marked blocks and flushes once. A request
 * goes through send to its protocol, and the answer passes settle, which saves or shows the error,
 * before the caller's callback hears it. A cloud text is checked as a whole, replaces the stored
 * texts and empties the cache. initialize must come first, because it sets the key pair for
 * reading and writing.
 */
#include "zelnor/store/LocalDataHelper.h"

#include "engine/platform/Preferences.h"
#include "zelnor/common/Debugx.h"
#include "zelnor/system/JsonHelper.h"

namespace Zelnor {

namespace {

struct PrefsNode {
    static void describe(Fields<PrefsNode>& f) { f("key", &PrefsNode::key)("value", &PrefsNode::value); }

    std::string key;
    std::string value;
};

struct PrefsNodes {
    static void describe(Fields<PrefsNodes>& f) { f("nodes", &PrefsNodes::nodes); }

    std::vector<PrefsNode> nodes;
};

// The cipher's failure is an empty text, which must never take the place of a save.
std::string encrypt(std::string_view json, const Crypto& crypto) {
    std::string text = crypto.encode(json);
    if (text.empty())
        fail("The saved game cannot be encrypted: the key pair is not valid.");
    return text;
}

// A plain preference beside the blocks, which builds that do not know it pass over: the names, one a line.
constexpr const char* resetDatasKey = "ResetDatas";

// Counts up from 1 to the first free key, so an earlier copy is never overwritten: with
// "Bag.damaged-1" taken, the text goes to "Bag.damaged-2".
std::string keepDamagedText(const std::string& name) {
    auto& preferences = service<Preferences>();
    std::string key;
    int number = 0;
    do
        key = fmt::format("{}.damaged-{}", name, ++number);
    while (preferences.hasKey(key));
    preferences.copy(name, key);
    return key;
}

// All or nothing, in memory too.
void replaceTexts(std::vector<std::pair<std::string, std::string>> texts) {
    auto& preferences = service<Preferences>();
    // Each swap leaves the previous text in the pair, so the list becomes its own undo record.
    for (auto& [name, text] : texts)
        preferences.setString(name, std::exchange(text, preferences.getString(name)));
    try {
        preferences.flush();
    } catch (...) {
        // Last first, because a name may occur twice: with "x" stored and "1" then "2" set, the
        // pairs hold "x" and "1", and only this order ends on "x".
        for (auto old = texts.rbegin(); old != texts.rend(); ++old)
            preferences.setString(old->first, old->second);
        throw;
    }
}

} // namespace

LocalDataHelper::Block LocalDataHelper::Block::parse(const std::string& name, BlockType type, std::string_view json) {
    Block block{type.make(), type};
    // The cast to void gives the address of the whole object of the concrete type, which the field
    // list works on; the LocalData part may lie elsewhere in it.
    type.fieldList().readJson(dynamic_cast<void*>(block.data.get()), JsonValue::parse(json));
    // The name is the key that the block is saved under.
    if (block.data->name() != name)
        fail("it is named \"{}\"", block.data->name());
    return block;
}

std::string LocalDataHelper::Block::toJson(bool isPrettyPrint) const {
    JsonWriter writer(isPrettyPrint);
    type.fieldList().writeJson(dynamic_cast<const void*>(data.get()), writer);
    return writer.take();
}

void LocalDataHelper::describe(Fields<LocalDataHelper>& f) {
    f("m_isShowLog", &LocalDataHelper::m_isShowLog);
}

void LocalDataHelper::initialize(std::string iv, std::string key) {
    m_crypto.set(std::move(iv), std::move(key));
    initProtocols();
    initDatas();
}

void LocalDataHelper::onAppPause(bool isPaused) {
    if (isPaused)
        saveUsedDatas();
}

void LocalDataHelper::onAppQuit() {
    ComponentSingleton::onAppQuit();
    saveUsedDatas();
}

// The hook, read for a stored block or create for a new one, runs before the block enters m_datas,
// so it must not ask for its own name: that would start the load again.
std::shared_ptr<LocalData> LocalDataHelper::addData(const std::string& name, BlockType type) {
    std::optional<Block> block = getPrefsData(name, type);
    if (block) {
        block->data->read(*this);
    } else {
        block = {type.make(), type};
        block->data->create(*this, name);
        setPrefsData(*block);
        service<Preferences>().flush();
    }
    block->data->setUsed(true);
    // Replaces an entry already cached under the name; whoever holds the old pointer then changes
    // an object that is no longer saved.
    m_datas[name] = *block;
    return block->data;
}

std::shared_ptr<LocalData> LocalDataHelper::getData(const std::string& name, BlockType type) {
    Logx::assertTrue(!name.empty(), "dataName is null or empty");
    const Block* block = m_datas.find(name);
    if (!block)
        return addData(name, type);
    block->data->setUsed(true);
    return block->data;
}

std::optional<LocalDataHelper::Block> LocalDataHelper::getPrefsData(const std::string& name, BlockType type) {
    if (!service<Preferences>().hasKey(name))
        return std::nullopt;
    try {
        return Block::parse(name, type, JsonHelper::decode(service<Preferences>().getString(name), m_crypto));
    } catch (const std::exception& error) {
        // Building the message makes the copy, so this is more than logging: it has to run before
        // addData stores the new block under the same name.
        Log::error(fmt::format("The saved block {} cannot be read and starts anew; its text is kept as {} ({})", name,
                               keepDamagedText(name), error.what()));
        // Stored with the kept text and the new block, by the flush that writes the new block.
        std::vector<std::string> names = resetDatas();
        if (std::ranges::find(names, name) == names.end())
            names.push_back(name);
        service<Preferences>().setString(resetDatasKey, fmt::format("{}", fmt::join(names, "\n")));
        return std::nullopt;
    }
}

// "Bag" and "Mail" are stored as one text with a line feed between them, so a block's name must
// not contain one.
std::vector<std::string> LocalDataHelper::resetDatas() const {
    const std::string names = service<Preferences>().getString(resetDatasKey);
    if (names.empty())
        return {};
    const auto lines = split(names, '\n');
    return {lines.begin(), lines.end()};
}

void LocalDataHelper::forgetResetDatas() {
    service<Preferences>().remove(resetDatasKey);
    service<Preferences>().flush();
}

void LocalDataHelper::setPrefsData(const Block& block) const {
    service<Preferences>().setString(block.data->name(), encrypt(block.toJson(), m_crypto));
}

// A copy, because a block's hook may ask for a block that is not cached yet.
std::vector<LocalDataHelper::Block> LocalDataHelper::cachedBlocks() const {
    std::vector<Block> blocks;
    for (const auto& entry : m_datas)
        blocks.push_back(entry.second);
    return blocks;
}

void LocalDataHelper::saveUsedDatas() {
    for (const Block& block : cachedBlocks()) {
        if (!block.data->isUsed())
            continue;
        // Lowered before the hook, so that a mark the hook sets on a block survives: a block later
        // in the list is saved in this pass, an earlier one by the next call.
        block.data->setUsed(false);
        block.data->serialize();
        setPrefsData(block);
    }
    service<Preferences>().flush();
}

void LocalDataHelper::setDailyReset() {
    for (const Block& block : cachedBlocks()) {
        // Or the login would be saved without its reset.
        block.data->setUsed(true);
        block.data->setDailyReset();
    }
}

void LocalDataHelper::addProtocol(int pid, bool isSaveData, std::shared_ptr<LocalDataProtocol> protocol) {
    protocol->setSaveData(isSaveData);
    if (!m_protocols.insert(pid, std::move(protocol)))
        Logx::error("Duplicated protocol id {0}", pid);
}

std::shared_ptr<LocalDataProtocol> LocalDataHelper::findProtocol(int pid) const {
    const auto* protocol = m_protocols.find(pid);
    return protocol ? *protocol : nullptr;
}

void LocalDataHelper::send(const Req_LocalData& request, const std::type_info& type, const Completion& completion) {
    const auto protocol = findProtocol(request.pid());
    if (!protocol)
        return Logx::error("Failed find protocol {0}", typeName(type));
    if (isTracing())
        Logx::trace("<color=red>{0}</color>", protocol->toTrace(request));
    // The references in the lambda hold because process answers before it returns; settling first
    // means that the callback of a saving request finds the change already saved.
    protocol->process(request, [&](const ResponsePtr& response) {
        settle(*protocol, request.pid(), *response);
        if (completion)
            completion(response);
    });
}

void LocalDataHelper::settle(const LocalDataProtocol& protocol, int pid, const Res_LocalData& response) {
    if (isTracing())
        Logx::trace("<color=lightblue>{0}</color>", protocol.toTrace(response));
    if (!response.isSuccess()) {
        openErrorMsgBox(response.error(), response.errorArgs(), errorToText(response.error()));
    } else if (protocol.isSaveData()) {
        saveUsedDatas();
        saveIosRestoreDatas(pid);
    } else if (Debugx::isActive()) {
        saveUsedDatas();
    }
}

void LocalDataHelper::request(const LocalMultiRequester& multi, const BatchCallback& callback) {
    const int count = multi.bufferCount();
    std::vector<ResponsePtr> responses;
    for (int index = 0; index < count; ++index) {
        const LocalMultiRequester::Buffer& buffer = multi.getBuffer(index);
        send(*buffer.req, *buffer.type, [&](const ResponsePtr& response) {
            responses.push_back(response);
            if (buffer.callback)
                buffer.callback(response);
        });
    }
    // A request without a protocol gives no answer, so three requests with two answers leave the
    // batch callback uncalled.
    if (callback && count > 0 && std::ssize(responses) == count)
        callback(std::ranges::all_of(responses, &Res_LocalData::isSuccess), responses);
}

std::string LocalDataHelper::getCloudData(std::string iv, std::string key, bool isPrettyPrint) const {
    PrefsNodes list;
    // Only cached blocks go in, with their fields as they stand: no serialize hook runs, and the
    // used marks stay.
    for (const auto& [name, block] : m_datas)
        list.nodes.push_back({name, block.toJson(isPrettyPrint)});
    return encrypt(toJson(list, isPrettyPrint), {std::move(iv), std::move(key)});
}

LocalDataHelper::StoredTexts LocalDataHelper::readCloudData(std::string_view text, const Crypto& crypto) const {
    StoredTexts texts;
    for (const PrefsNode& node : JsonHelper::fromJson<PrefsNodes>(text, crypto).nodes) {
        const Block* cached = m_datas.find(node.key);
        if (!cached)
            fail("there is no block \"{}\"", node.key);
        // Parsed only as a check, since a bad text throws here before anything is stored; what
        // gets stored is the text itself, encrypted again with the local key pair.
        Block::parse(node.key, cached->type, node.value);
        texts.emplace_back(node.key, encrypt(node.value, m_crypto));
    }
    if (texts.empty())
        fail("it holds no blocks");
    return texts;
}

bool LocalDataHelper::setCloudData(std::string_view text, std::string iv, std::string key) {
    if (text.empty())
        return false;
    try {
        replaceTexts(readCloudData(text, {std::move(iv), std::move(key)}));
    } catch (const std::exception& error) {
        Log::warning(fmt::format("The cloud save was not loaded: {}", error.what()));
        return false;
    }
    // Drops the cache, so the next lookup reads the new texts and unsaved changes to old blocks
    // cannot overwrite them; the signal waits until then, or its listeners would fetch old blocks.
    initDatas();
    datasReplaced.emit();
    return true;
}

} // namespace Zelnor
