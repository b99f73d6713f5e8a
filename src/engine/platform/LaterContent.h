#pragma once
// Content that comes after the first download. The browser build's first download
// holds what a first start needs (start-up, the home, the first battle); the rest
// follows in the background. Elsewhere all content is there from the start and
// these do nothing.
namespace engine {

// Starts fetching the rest of the content, once.
void FetchLaterContent();
// True while some content may still arrive, or has arrived but is not listed yet
// (TakeLaterContentArrival has not said so): a missing file may yet appear.
bool LaterContentArriving();
// True once, at the first call after the rest of the content has arrived: whoever
// listed the content lists it again then.
bool TakeLaterContentArrival();

} // namespace engine
