#pragma once

#include "zelnor/scene/SceneLoadData.h"

namespace Zelnor {

// One step of a SceneLoader. It is complete when it reports 1.
class SceneLoaderItem {
public:
    explicit SceneLoaderItem(std::string name) : m_name(std::move(name)) {}
    virtual ~SceneLoaderItem() = default;

    const std::string& name() const { return m_name; }
    virtual void run(ProgressCallback callback) = 0;

private:
    std::string m_name;
};

class SceneLoaderLoadSceneItem : public SceneLoaderItem {
public:
    SceneLoaderLoadSceneItem(std::string name, SceneLoadDataPtr loadData)
        : SceneLoaderItem(std::move(name)), m_loadData(std::move(loadData)) {}

    void run(ProgressCallback callback) override;

protected:
    SceneLoadDataPtr m_loadData;
};

class SceneLoaderAsyncLoadSceneItem : public SceneLoaderLoadSceneItem {
public:
    using SceneLoaderLoadSceneItem::SceneLoaderLoadSceneItem;

    void run(ProgressCallback callback) override;
};

} // namespace Zelnor
