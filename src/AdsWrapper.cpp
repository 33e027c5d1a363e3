/*
 * Counts an interstitial as shown only when desktop mode is off, enough time and rounds have gone
 * by and provider 1 is ready, then restarts both the timer and the round countdown.
 */
#include "AdsWrapper.h"

#include "StatsWrapper.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <string>

AdsWrapper::AdsWrapper() : lastInterstitialMs_(platform::Clock::nowMs()) {
    ads = this;
}

AdsWrapper::~AdsWrapper() {
    // A newer instance may have taken over the shared pointer, which must then stay.
    if (ads == this) ads = nullptr;
}

bool AdsWrapper::providerHasInterstitial() const {
    return providerId == 1 && interstitialReady;
}

void AdsWrapper::try2ShowInterlevel() {
    if (isDESKTOPmode) return;
    platform::Log::write("try2ShowInterlevel");
    // Refused calls count down too, so from 3 the third call is the first that can pass.
    --roundsLeft_;
    const std::int64_t since = platform::Clock::nowMs() - lastInterstitialMs_;
    platform::Log::write(std::to_string(since) + " " + std::to_string(minTimeBetweenAdCalls) + " " +
                         std::to_string(roundsLeft_));
    if (since < minTimeBetweenAdCalls || roundsLeft_ > 0 || !providerHasInterstitial()) return;
    platform::Log::write("showInterlevel " + std::to_string(providerId));
    interstitialReady = false;
    ++numAdsShown;
    if (StatsWrapper::stats) StatsWrapper::stats->logAdsShown(providerId, numAdsShown, numIncentsShown);
    lastInterstitialMs_ = platform::Clock::nowMs();
    roundsLeft_ = minRoundsBetweenInterlevelCalls;
}

void AdsWrapper::showBanner(bool /*b*/) {}

void AdsWrapper::showIncentiveVideo(std::function<void()> /*onSuccess*/) {}
