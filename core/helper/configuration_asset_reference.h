#pragma once
// An optional configuration asset inside a settings record: the record works
// on its own values, and on the asset as well when it uses one. The asset
// type supplies LoadResource (see platform/asset_ref.h), so a scene file
// names the asset by its resource path.

#include "platform/asset_ref.h"

#include <memory>
#include <string_view>
#include <utility>

namespace Keelwork::Helper {

template <class T>
class ConfigurationAssetReference {
public:
    virtual ~ConfigurationAssetReference() = default;

    // Whether the asset takes part: whenever one is set, unless a record
    // decides otherwise.
    virtual bool IsAssetUsed() const { return static_cast<bool>(_asset); }
    T* Asset() const { return _asset.Get(); }
    void SetAsset(std::shared_ptr<T> asset) { _asset = std::move(asset); }

protected:
    // Lists the asset among the record's settings under `name`.
    void VisitAsset(Engine::FieldVisitor& v, std::string_view name) { Engine::VisitField(v, name, _asset); }

private:
    Engine::AssetRef<T> _asset;
};

}  // namespace Keelwork::Helper
