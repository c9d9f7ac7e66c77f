#pragma once
// A typed asset handle for settings: `AssetRef<AudioClip> Clip;` in a
// component's Fields() loads the clip named by the scene file's path. The
// asset type supplies `static std::shared_ptr<const T> LoadResource(std::string_view path)`
// (a path under content/Resources, none and an error log when it fails).
// Code may also hand it an asset made in memory.

#include "platform/engine/fields.h"

#include <memory>
#include <string>
#include <utility>

namespace Engine {

template <class T>
class AssetRef final : public AssetRefBase {
public:
    using Pointer = std::shared_ptr<const T>;

    AssetRef() = default;
    AssetRef(Pointer asset) : _asset(std::move(asset)) {}
    AssetRef& operator=(Pointer asset) {
        _path.clear();
        _asset = std::move(asset);
        return *this;
    }

    void SetPath(std::string path) override {
        _path = std::move(path);
        _asset = _path.empty() ? nullptr : T::LoadResource(_path);
    }

    const T* Get() const { return _asset.get(); }
    const Pointer& Shared() const { return _asset; }
    operator const Pointer&() const { return _asset; }
    const T* operator->() const { return _asset.get(); }
    explicit operator bool() const { return _asset != nullptr; }

private:
    Pointer _asset;
};

}  // namespace Engine
