#pragma once

#include <cstdint>
#include <functional>

// Paces interstitial adverts between rounds. No advert provider is wired in: nothing is ever shown,
// and in the desktop build (always) nothing is even tried.
class AdsWrapper {
public:
    static inline AdsWrapper* ads = nullptr;

    AdsWrapper();
    AdsWrapper(const AdsWrapper&) = delete;
    AdsWrapper& operator=(const AdsWrapper&) = delete;
    ~AdsWrapper();

    // Asks for an interstitial between rounds.
    void try2ShowInterlevel();
    void showBanner(bool b);
    void showIncentiveVideo(std::function<void()> onSuccess);
    bool canShowIncent() const { return false; }

    // Least time (ms) and least rounds between two interstitials.
    std::int64_t minTimeBetweenAdCalls = 120000;
    int minRoundsBetweenInterlevelCalls = 3;
    // Build flag: no advert is ever tried.
    bool isDESKTOPmode = true;
    // The advert provider in use, and whether provider 1 has an interstitial ready (nothing sets it).
    int providerId = 1;
    bool interstitialReady = false;
    int numAdsShown = 0;
    int numIncentsShown = 0;

private:
    bool providerHasInterstitial() const;

    int roundsLeft_ = 3;
    std::int64_t lastInterstitialMs_;
};
