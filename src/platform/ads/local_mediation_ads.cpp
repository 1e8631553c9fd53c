// Banner, interstitial and rewarded-video behaviour of the local ad service.
#include <string>

#include "platform/ads/local_mediation_service.h"

namespace platform {

// --- banner -------------------------------------------------------------------

void LocalMediationService::loadBanner(BannerSize /*size*/, BannerPosition /*position*/) {
    std::lock_guard lock(mutex_);
    // The fill is drawn now, not at delivery, because it picks the event name as well as the
    // callback. Unlike the other two loads this one has no guard against a load already under way:
    // every call draws and schedules its own result.
    const bool fills = fillsLocked(options_.bannerFillRate);
    scheduleLocked(options_.loadSeconds, fills ? "BannerAdLoaded" : "BannerAdLoadFailed", {}, [this, fills] {
        bool impression = false;
        {
            std::lock_guard lock(mutex_);
            // Worked out before bannerLoaded_ is overwritten, because only a banner that becomes
            // visible earns an impression. A refill of one already loaded earns none; a failed
            // reload clears bannerLoaded_, so the next fill counts again.
            impression = fills && !bannerLoaded_ && bannerWanted_;
            bannerLoaded_ = fills;
        }
        // The lock is released by now, so a listener may call the service back. If it calls
        // displayBanner on a hidden banner, that call finds bannerLoaded_ set and schedules the
        // impression itself, while the local flag stays false.
        const Listeners ls = listeners();
        for (BannerAdListener* l : ls.banner) {
            if (fills) {
                l->onBannerAdLoaded();
            } else {
                l->onBannerAdLoadFailed({kAdErrorNoFill, "No fill"});
            }
        }
        if (impression) {
            std::lock_guard lock(mutex_);
            scheduleImpressionLocked(AdFormat::Banner, "");
        }
    });
}

void LocalMediationService::displayBanner() {
    std::lock_guard lock(mutex_);
    // Counts the change from hidden to shown: a second displayBanner in a row adds nothing, but a
    // hide followed by a display does. With no banner loaded yet, the load callback schedules the
    // impression instead.
    if (bannerLoaded_ && !bannerWanted_) scheduleImpressionLocked(AdFormat::Banner, "");
    bannerWanted_ = true;
}

void LocalMediationService::hideBanner() {
    std::lock_guard lock(mutex_);
    bannerWanted_ = false;
}

// --- interstitial ---------------------------------------------------------------

void LocalMediationService::loadInterstitial() {
    std::lock_guard lock(mutex_);
    // A call while an ad is ready or loading ends with no event and no draw from the generator, so
    // repeated calls do not shift later fills.
    if (interstitialReady_ || interstitialLoading_) return;
    interstitialLoading_ = true;
    const bool fills = fillsLocked(options_.interstitialFillRate);
    scheduleLocked(options_.loadSeconds, fills ? "InterstitialAdReady" : "InterstitialAdLoadFailed", {}, [this, fills] {
        {
            std::lock_guard lock(mutex_);
            interstitialLoading_ = false;
            interstitialReady_ = fills;
        }
        for (InterstitialAdListener* l : listeners().interstitial) {
            if (fills) {
                l->onInterstitialAdReady();
            } else {
                l->onInterstitialAdLoadFailed({kAdErrorNoFill, "No fill"});
            }
        }
    });
}

bool LocalMediationService::isInterstitialReady() const {
    std::lock_guard lock(mutex_);
    return interstitialReady_;
}

void LocalMediationService::showInterstitial(const std::string& placement) {
    std::lock_guard lock(mutex_);
    const nlohmann::json detail{{"placement", placement}};
    // A refusal is scheduled as an event too, so listeners are not called from inside this method.
    // The screen is checked first: its error wins when no ad is ready either, and a ready
    // interstitial stays ready.
    if (onScreen_ != AdOnScreen::None || !interstitialReady_) {
        const AdError error = onScreen_ != AdOnScreen::None ? AdError{kAdErrorAdOnScreen, "Another ad is on screen"}
                                                            : AdError{kAdErrorNoAdsToShow, "No ads to show"};
        scheduleLocked(0.0, "InterstitialAdShowFailed", detail, [this, error] {
            for (InterstitialAdListener* l : listeners().interstitial) l->onInterstitialAdShowFailed(error);
        });
        return;
    }
    interstitialReady_ = false;
    const uint64_t session = openFullScreenLocked(AdOnScreen::Interstitial, placement, options_.interstitialSeconds);
    // The events due at once are delivered in the order scheduled here: opened, show succeeded,
    // impression. The close follows interstitialSeconds later, 2.0 by default.
    scheduleLocked(0.0, "InterstitialAdOpened", detail, [this] {
        for (InterstitialAdListener* l : listeners().interstitial) l->onInterstitialAdOpened();
    });
    scheduleLocked(0.0, "InterstitialAdShowSucceeded", detail, [this] {
        for (InterstitialAdListener* l : listeners().interstitial) l->onInterstitialAdShowSucceeded();
    });
    scheduleImpressionLocked(AdFormat::Interstitial, placement);
    scheduleInterstitialCloseLocked(session, options_.interstitialSeconds);
}

// Needs an ad on screen, since the placement is copied from screenPlacement_ now, before the close
// clears it. The session passed last marks the event so that cancelEndingLocked can find it.
void LocalMediationService::scheduleInterstitialCloseLocked(uint64_t session, double delay) {
    scheduleLocked(
        delay, "InterstitialAdClosed", {{"placement", screenPlacement_}},
        [this, session] {
            // Frees the screen before the listeners hear of it, so one of them can show another ad
            // from its callback.
            closeScreenIfCurrent(session);
            for (InterstitialAdListener* l : listeners().interstitial) l->onInterstitialAdClosed();
        },
        session);
}

// --- rewarded video -------------------------------------------------------------

void LocalMediationService::loadRewardedVideo() {
    std::lock_guard lock(mutex_);
    if (rewardedAvailable_ || rewardedLoading_) return;
    rewardedLoading_ = true;
    const bool fills = fillsLocked(options_.rewardedFillRate);
    // A fill is told as an availability change. A failed load sends only the failure, because the
    // guard above means availability was already false.
    scheduleLocked(options_.loadSeconds, fills ? "RewardedVideoAvailabilityChanged" : "RewardedVideoAdLoadFailed",
                   fills ? nlohmann::json{{"available", true}} : nlohmann::json::object(), [this, fills] {
                       {
                           std::lock_guard lock(mutex_);
                           rewardedLoading_ = false;
                           rewardedAvailable_ = fills;
                       }
                       for (RewardedVideoAdListener* l : listeners().rewarded) {
                           if (fills) {
                               l->onRewardedVideoAvailabilityChanged(true);
                           } else {
                               l->onRewardedVideoAdLoadFailed({kAdErrorNoFill, "No fill"});
                           }
                       }
                   });
}

bool LocalMediationService::isRewardedVideoAvailable() const {
    std::lock_guard lock(mutex_);
    return rewardedAvailable_;
}

void LocalMediationService::showRewardedVideo(const std::string& placement) {
    std::lock_guard lock(mutex_);
    const nlohmann::json detail{{"placement", placement}};
    auto showFailed = [&](AdError error) {
        scheduleLocked(0.0, "RewardedVideoAdShowFailed", detail, [this, error] {
            for (RewardedVideoAdListener* l : listeners().rewarded) l->onRewardedVideoAdShowFailed(error);
        });
    };
    auto availabilityLost = [&] {
        rewardedAvailable_ = false;
        scheduleLocked(0.0, "RewardedVideoAvailabilityChanged", {{"available", false}}, [this] {
            for (RewardedVideoAdListener* l : listeners().rewarded) l->onRewardedVideoAvailabilityChanged(false);
        });
    };
    if (onScreen_ != AdOnScreen::None) return showFailed({kAdErrorAdOnScreen, "Another ad is on screen"});
    if (!rewardedAvailable_) return showFailed({kAdErrorNoAdsToShow, "No ads to show"});

    // Reached only when the show can go ahead, so a refused show does not use up a scripted
    // outcome. With nothing pushed, the video completes.
    const RewardedOutcome outcome = outcomes_.next(RewardedOutcome::Complete);
    if (outcome == RewardedOutcome::Fail) {
        // No screen session opens, but the loaded video is spent and has to be loaded again.
        showFailed({kAdErrorShowFailed, "The video could not be played"});
        availabilityLost();
        return;
    }
    // The screen time is the full rewardedSeconds for either ending. With the defaults a Close
    // video ends after 1.0 second, while 2.0 of its 3.0 seconds still remain.
    const uint64_t session = openFullScreenLocked(AdOnScreen::RewardedVideo, placement, options_.rewardedSeconds);
    scheduleLocked(0.0, "RewardedVideoAdOpened", detail, [this] {
        for (RewardedVideoAdListener* l : listeners().rewarded) l->onRewardedVideoAdOpened();
    });
    availabilityLost();
    scheduleLocked(0.0, "RewardedVideoAdStarted", detail, [this] {
        for (RewardedVideoAdListener* l : listeners().rewarded) l->onRewardedVideoAdStarted();
    });
    scheduleImpressionLocked(AdFormat::RewardedVideo, placement);
    if (outcome == RewardedOutcome::Complete) {
        scheduleRewardedEndLocked(session, placement, true, options_.rewardedSeconds);
    } else {
        scheduleRewardedEndLocked(session, placement, false, options_.closeEarlySeconds);
    }
}

// Schedules the end of a video: ended, rewarded and closed when `rewarded` is true, closed alone
// otherwise. They share one delay and session, so their order is the scheduling order and
// cancelEndingLocked drops them together.
void LocalMediationService::scheduleRewardedEndLocked(uint64_t session, const std::string& placement, bool rewarded,
                                                      double delay) {
    const nlohmann::json detail{{"placement", placement}};
    if (rewarded) {
        // Copied now, so a later setSimulation does not change a reward already scheduled.
        const AdPlacementInfo info{placement, options_.rewardName, options_.rewardAmount};
        scheduleLocked(
            delay, "RewardedVideoAdEnded", detail,
            [this] {
                for (RewardedVideoAdListener* l : listeners().rewarded) l->onRewardedVideoAdEnded();
            },
            session);
        scheduleLocked(
            delay, "RewardedVideoAdRewarded", detail,
            [this, info] {
                for (RewardedVideoAdListener* l : listeners().rewarded) l->onRewardedVideoAdRewarded(info);
            },
            session);
    }
    scheduleLocked(
        delay, "RewardedVideoAdClosed", detail,
        [this, session] {
            closeScreenIfCurrent(session);
            for (RewardedVideoAdListener* l : listeners().rewarded) l->onRewardedVideoAdClosed();
        },
        session);
}

// --- full-screen ads ------------------------------------------------------------

uint64_t LocalMediationService::openFullScreenLocked(AdOnScreen kind, const std::string& placement, double seconds) {
    // A fresh number for each ad lets a late close tell its own ad from a newer one; 0 in session_
    // means nothing is on screen.
    session_ = ++nextSession_;
    onScreen_ = kind;
    screenPlacement_ = placement;
    screenEnds_ = now_ + seconds;
    return session_;
}

void LocalMediationService::closeScreenIfCurrent(uint64_t session) {
    std::lock_guard lock(mutex_);
    // If ad 5 has closed and ad 6 is open, another close for 5 finds session_ at 6 and leaves the
    // screen alone.
    if (session_ != session) return;
    session_ = 0;
    onScreen_ = AdOnScreen::None;
    screenPlacement_.clear();
}

// Replaces the planned ending with an unrewarded one due at once; the ad stays on screen until a
// tick delivers it. A second call before that tick cancels the first call's close and schedules
// its own, so they do not add up.
void LocalMediationService::closeCurrentAd() {
    std::lock_guard lock(mutex_);
    if (session_ == 0) return;
    cancelEndingLocked(session_);
    if (onScreen_ == AdOnScreen::RewardedVideo) {
        scheduleRewardedEndLocked(session_, screenPlacement_, false, 0.0);
    } else {
        scheduleInterstitialCloseLocked(session_, 0.0);
    }
}

// The same replacement, but a rewarded video gets its ended and rewarded events before the close.
// For an interstitial the result equals closeCurrentAd.
void LocalMediationService::finishCurrentAd() {
    std::lock_guard lock(mutex_);
    if (session_ == 0) return;
    cancelEndingLocked(session_);
    if (onScreen_ == AdOnScreen::RewardedVideo) {
        scheduleRewardedEndLocked(session_, screenPlacement_, true, 0.0);
    } else {
        scheduleInterstitialCloseLocked(session_, 0.0);
    }
}

AdImpressionData LocalMediationService::impressionLocked(AdFormat format, const std::string& placement) {
    AdImpressionData data;
    // nextOrder_ is read before scheduleLocked raises it, so the id carries the order number of
    // the impression event itself: at 7 the id is "local-7" and the event gets 7. This holds as
    // long as the caller schedules that event next, under the same lock.
    data.auctionId = "local-" + std::to_string(nextOrder_);
    data.adUnit = std::string(adFormatName(format));
    data.adNetwork = "local";
    data.placement = placement;
    data.country = options_.country;
    data.instanceName = "local_" + data.adUnit;
    switch (format) {
        case AdFormat::Banner:
            data.revenue = options_.bannerRevenue;
            break;
        case AdFormat::Interstitial:
            data.revenue = options_.interstitialRevenue;
            break;
        default:
            data.revenue = options_.rewardedRevenue;
            break;
    }
    data.precision = data.revenue ? "estimated" : "undisclosed";
    // Opaque to the game, as a network's encrypted price is: the CPM's text in hex.
    if (data.revenue) {
        static constexpr char kHex[] = "0123456789abcdef";
        // CPM is the price of a thousand impressions, hence the factor: 0.0004 gives "0.400000",
        // stored as "302e343030303030".
        for (const char c : std::to_string(*data.revenue * 1000.0)) {
            data.encryptedCPM += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            data.encryptedCPM += kHex[static_cast<unsigned char>(c) & 0xf];
        }
    }
    // ordered_json keeps this field order; the null holds the place of the revenue, which the
    // assignment below fills without moving it.
    nlohmann::ordered_json all{
        {"auctionId", data.auctionId}, {"adUnit", data.adUnit},       {"country", data.country},
        {"placement", data.placement}, {"adNetwork", data.adNetwork}, {"instanceName", data.instanceName},
        {"revenue", nullptr},          {"precision", data.precision}, {"encryptedCPM", data.encryptedCPM},
        {"consent", consent_}};
    if (data.revenue) all["revenue"] = *data.revenue;
    // The replace handler swaps invalid UTF-8, say in a placement, for U+FFFD, where the default
    // handler would throw.
    data.allData = all.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return data;
}

void LocalMediationService::scheduleImpressionLocked(AdFormat format, const std::string& placement) {
    const AdImpressionData data = impressionLocked(format, placement);
    nlohmann::json detail{{"adUnit", data.adUnit}, {"placement", placement}, {"revenue", nullptr}};
    if (data.revenue) detail["revenue"] = *data.revenue;
    scheduleLocked(0.0, "ImpressionSuccess", std::move(detail), [this, data] {
        const Listeners ls = listeners();
        // Two loops, so that every listener has the data before the first one hears of the
        // success.
        for (ImpressionListener* l : ls.impression) l->onImpressionDataReady(data);
        for (ImpressionListener* l : ls.impression) l->onImpressionSuccess(data);
    });
}

}  // namespace platform
