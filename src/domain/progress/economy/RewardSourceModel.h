#pragma once
// Where shown rewards come from: the reward window opens that chest model before the
// cards. A crate is one; rewards out of packs, offers, stages and advert offers come
// from the hidden chest.
#include <string>

namespace Tarvok::Progress {

class IRewardSourceModel {
public:
    virtual ~IRewardSourceModel() = default;
    virtual const std::string& ModelPath() const = 0;
};

// A source that is no crate: only the name of the chest model to open.
class CustomChestData final : public IRewardSourceModel {
public:
    static constexpr const char* kHiddenModel = "crate.hidden";

    explicit CustomChestData(std::string modelPath = kHiddenModel)
        : _modelPath(std::move(modelPath)) {}
    const std::string& ModelPath() const override { return _modelPath; }

private:
    std::string _modelPath;
};

} // namespace Tarvok::Progress
