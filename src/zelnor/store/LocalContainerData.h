/*
 * Maps numeric ids to separate blocks in the store by building their names from the container's
 * own. The helper is remembered in create() or read(), and one of them has to run before a
 * sub-block is reached.
 */
#pragma once

#include "zelnor/store/LocalDataHelper.h"

namespace Zelnor {

class ILocalContainerData {
public:
    virtual std::shared_ptr<LocalData> getData(int id) = 0;

protected:
    ~ILocalContainerData() = default;
};

// A block with numbered sub-blocks, each a block of its own in the store.
template <class T>
class LocalContainerData : public LocalData, public ILocalContainerData {
public:
    void create(LocalDataHelper& helper, std::string name) override {
        LocalData::create(helper, std::move(name));
        m_dataHelper = &helper;
    }
    void read(LocalDataHelper& helper) override {
        // Set before the base call, which runs deserialize() and checkValid(): an override of
        // these may already reach for sub-blocks.
        m_dataHelper = &helper;
        LocalData::read(helper);
    }

    // A container named "Stage" keeps id 3 under "Stage_3".
    std::string getDataName(int id) const { return fmt::format("{}_{}", name(), id); }
    std::shared_ptr<T> addData(int id) { return m_dataHelper->addData<T>(getDataName(id)); }
    std::shared_ptr<LocalData> getData(int id) override { return m_dataHelper->getData<T>(getDataName(id)); }
    // Whether it has been loaded in this run.
    bool isExistData(int id) const { return m_dataHelper->isExistData(getDataName(id)); }

    virtual std::vector<std::string> getDataNames() const = 0;
    std::vector<std::shared_ptr<T>> getDatas() {
        std::vector<std::shared_ptr<T>> datas;
        for (const std::string& dataName : getDataNames())
            datas.push_back(m_dataHelper->getData<T>(dataName));
        return datas;
    }

private:
    Ref<LocalDataHelper> m_dataHelper;
};

} // namespace Zelnor
