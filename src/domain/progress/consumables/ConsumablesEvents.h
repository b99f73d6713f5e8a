/*
 * Describes a finished balance change to bus handlers, with one event type for each currency and
 * direction. Consumables fills an event after it has set the new balance and raises it
 * immediately.
 */
#pragma once
// What the profile's bus hears about the two currencies: the balance after the change,
// the amount applied and where it came from or went to.
#include "domain/progress/root/ProgressEvent.h"

#include <string>

namespace Tarvok::Progress {

class SimpleConsumablesEvent : public ProgressEvent {
public:
    // The name passed up to ProgressEvent is fixed for each derived type; the caller's own text is
    // kept apart, in Source or Target.
    SimpleConsumablesEvent(int currentCount, int delta, std::string name)
        : ProgressEvent(std::move(name))
        , CurrentCount(currentCount)
        , Delta(delta) {}
    int CurrentCount;
    // For a spend this is the positive amount taken, so the event's type gives the direction.
    // Spending 5 of 3 stars arrives as Delta 3 with CurrentCount 0.
    int Delta;
};

class StarsEarned final : public SimpleConsumablesEvent {
public:
    StarsEarned(int count, int delta, std::string source)
        : SimpleConsumablesEvent(count, delta, "Consumables.StarsEarned")
        , Source(std::move(source)) {}
    std::string Source;
};

class StarsSpended final : public SimpleConsumablesEvent {
public:
    StarsSpended(int count, int delta, std::string target)
        : SimpleConsumablesEvent(count, delta, "Consumables.StarsSpended")
        , Target(std::move(target)) {}
    std::string Target;
};

class GoldAdded final : public SimpleConsumablesEvent {
public:
    GoldAdded(int count, int delta, std::string source)
        : SimpleConsumablesEvent(count, delta, "Consumables.GoldAdded")
        , Source(std::move(source)) {}
    std::string Source;
};

class GoldSpended final : public SimpleConsumablesEvent {
public:
    GoldSpended(int count, int delta, std::string target)
        : SimpleConsumablesEvent(count, delta, "Consumables.GoldSpended")
        , Target(std::move(target)) {}
    std::string Target;
};

} // namespace Tarvok::Progress
