#pragma once
// Content that comes after the first download. The browser build's first download
// holds what a first start needs (start-up, the home, the first battle); the rest
// follows in the background, in packages that come one after another. Elsewhere all
// content is there from the start and these do nothing, unless a test stands in for
// the page.
namespace engine {

// How far the content that follows has come: bytes come and bytes in all of what the
// page has been asked to fetch and the game may wait for. The total is 0 before
// anything was asked for.
struct LaterContentBytes {
    double loaded = 0.0;
    double total = 0.0;
};

// Starts fetching the rest of the content, once.
void FetchLaterContent();
// True while some content may still arrive, or has arrived but is not listed yet
// (TakeLaterContentArrival has not said so): a missing file may yet appear.
bool LaterContentArriving();
// True once for each package that has arrived since the last call: whoever listed
// the content lists it again then.
bool TakeLaterContentArrival();
LaterContentBytes LaterContentProgress();

// What a test plays the page with: the packages still to come, those come, the bytes,
// and whether the rest was asked for. Null gives back the platform's own.
struct LaterContentStandIn {
    int coming = 0;
    int arrived = 0;
    LaterContentBytes bytes;
    bool fetchAsked = false;
};
void StandInForLaterContent(LaterContentStandIn* standIn);

} // namespace engine
