/*
 * Declares triggers that share one pattern: each derives from OnBecomeVisible, holds its settings
 * in public fields and acts in its BecameVisible override. Where a class has kFields, that table
 * pairs each setting with a name. The copy constructors are written by hand and pass on the
 * settings, so a new setting must be added there too, or copies would silently start with its
 * default.
 */
#pragma once
// The level designer's one-shot triggers: switch objects on, change the music,
// send an analytics event, show the warning band, hold interstitial adverts back.
#include "presentation/battleview/map/OnBecomeVisible.h"

#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/audio/AudioClip.h"

#include <string>
#include <vector>

namespace Tarvok::Battle::FrontEnd {

// Targets can be of mixed kinds in one list; a live one that is neither a scene object nor a
// component makes BecameVisible throw.
class ActivateOnBecomeVisible : public engine::ComponentOf<ActivateOnBecomeVisible, OnBecomeVisible> {
public:
    // Scene objects are activated, components enabled.
    std::vector<core::Weak<core::Object>> _targets;

    ActivateOnBecomeVisible() = default;
    // The copy starts with references to the same targets as its source, and being weak they keep
    // none of them alive.
    ActivateOnBecomeVisible(const ActivateOnBecomeVisible& other)
        : ComponentOf(other)
        , _targets(other._targets) {}

protected:
    void BecameVisible() override;
};

class ChangeMusicOnBecomeVisible : public engine::ComponentOf<ChangeMusicOnBecomeVisible, OnBecomeVisible> {
public:
    core::Ref<engine::AudioClip> _music;
    // Handed to the music manager unchanged, with no clamping here.
    float _valume = 1.0f;

    static constexpr auto kFields =
        core::Fields(core::Field("_music", &ChangeMusicOnBecomeVisible::_music),
                     core::Field("_valume", &ChangeMusicOnBecomeVisible::_valume));

    ChangeMusicOnBecomeVisible() = default;
    ChangeMusicOnBecomeVisible(const ChangeMusicOnBecomeVisible& other)
        : ComponentOf(other)
        , _music(other._music)
        , _valume(other._valume) {}

protected:
    void BecameVisible() override;
};

// One name and value pair of a metric event; the order of the pairs in _params is the order in
// which they are sent.
struct SendEvent {
    std::string ParamNama;
    // May be empty: the parameter then goes out under its name with an empty nested list.
    std::string Value;

    // The pair has a table of its own because SendMetricOnBecomeVisible lists a whole vector of
    // these among its fields.
    static constexpr auto kFields = core::Fields(core::Field("ParamNama", &SendEvent::ParamNama),
                                                 core::Field("Value", &SendEvent::Value));
};

class SendMetricOnBecomeVisible : public engine::ComponentOf<SendMetricOnBecomeVisible, OnBecomeVisible> {
public:
    std::string _metricEvent;
    // May be empty; the event is then logged with no parameters.
    std::vector<SendEvent> _params;

    static constexpr auto kFields =
        core::Fields(core::Field("_metricEvent", &SendMetricOnBecomeVisible::_metricEvent),
                     core::Field("_params", &SendMetricOnBecomeVisible::_params));

    SendMetricOnBecomeVisible() = default;
    SendMetricOnBecomeVisible(const SendMetricOnBecomeVisible& other)
        : ComponentOf(other)
        , _metricEvent(other._metricEvent)
        , _params(other._params) {}

protected:
    void BecameVisible() override;
};

class ShowWarningOnBecomeVisible : public engine::ComponentOf<ShowWarningOnBecomeVisible, OnBecomeVisible> {
public:
    // Passed to the level host as it stands; an empty one is not filtered out here.
    std::string _localID;

    static constexpr auto kFields =
        core::Fields(core::Field("_localID", &ShowWarningOnBecomeVisible::_localID));

    ShowWarningOnBecomeVisible() = default;
    ShowWarningOnBecomeVisible(const ShowWarningOnBecomeVisible& other)
        : ComponentOf(other)
        , _localID(other._localID) {}

protected:
    void BecameVisible() override;
};

class SuppressInterstatialOnBecomeVisivle
    : public engine::ComponentOf<SuppressInterstatialOnBecomeVisivle, OnBecomeVisible> {
public:
    // Added to the application's local time, so it must be in the same unit. At the default 0 the
    // suppression ends at the very moment it is set.
    int _suppressTime = 0;

    static constexpr auto kFields =
        core::Fields(core::Field("_suppressTime", &SuppressInterstatialOnBecomeVisivle::_suppressTime));

    SuppressInterstatialOnBecomeVisivle() = default;
    SuppressInterstatialOnBecomeVisivle(const SuppressInterstatialOnBecomeVisivle& other)
        : ComponentOf(other)
        , _suppressTime(other._suppressTime) {}

protected:
    // Does nothing when no advert provider is active, and doesn't try again later by itself.
    void BecameVisible() override;
};

} // namespace Tarvok::Battle::FrontEnd
