#pragma once

// What a shrine governs: one kind of production, or the markets.
enum class CredenceKind { Wood, Stone, Gold, Food, Market, MarketTemporarily, MarketPermanently };
