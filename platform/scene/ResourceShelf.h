#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace blockwright {

/// Shared resources of one kind, such as materials, by resource path.
template <typename T>
class ResourceShelf {
public:
    std::shared_ptr<const T> Add(const std::string& path, T resource) {
        return resources_[path] = std::make_shared<const T>(std::move(resource));
    }

    /// The resource at a path, or null.
    std::shared_ptr<const T> Find(const std::string& path) const {
        const auto found = resources_.find(path);
        return found != resources_.end() ? found->second : nullptr;
    }

private:
    std::map<std::string, std::shared_ptr<const T>> resources_;
};

}  // namespace blockwright
