#pragma once
// A typed asset handle for settings: `AssetRef<AudioClip> Clip;` in a
// component's Fields() loads the clip named by the scene file's path. The
// asset type supplies `static std::shared_ptr<const T> LoadResource(std::string_view path)`,
// which goes through the resources (none and an error log when it fails).
// Code may also hand it an asset made in memory.

#include "platform/engine/fields.h"

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>

namespace Engine {

template <class T>
class AssetRef final : public AssetRefBase {
public:
    using Pointer = std::shared_ptr<const T>;

    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    // From a shared asset, const or not.
    template <class U>
        requires std::convertible_to<std::shared_ptr<U>, Pointer>
    AssetRef(std::shared_ptr<U> asset) : _asset(std::move(asset)) {}
    template <class U>
        requires std::convertible_to<std::shared_ptr<U>, Pointer>
    AssetRef& operator=(std::shared_ptr<U> asset) {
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
