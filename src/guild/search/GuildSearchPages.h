#pragma once

#include <algorithm>
#include <map>
#include <type_traits>
#include <vector>

namespace VL {

/// The paging of a search that the server answers in pages: each server page is shown ten entries at a time, and the
/// replies already had are kept, so that paging back and forth asks for nothing twice. `List` is the reply's list of
/// entries. A reply that says a further page follows carries one entry of it too, which is dropped here.
template <class Reply, auto List>
class GuildSearchPages {
 public:
  using Entry = typename std::remove_reference_t<decltype(std::declval<Reply&>().*List)>::value_type;

  static constexpr int ItemNum = 10;

  /// What a turn of the page asks of the owner.
  enum class Turn { SHOWN, FETCH, NONE };

  void Clear() { _searchResult.clear(); }
  bool Has(int serverPage) const { return _searchResult.contains(serverPage); }

  /// Keeps `reply` as server page `serverPage` unless that page is kept already, and shows its first local page, or
  /// its last with `isEndStart`.
  void Show(int serverPage, Reply reply, bool isEndStart) {
    if (!_searchResult.contains(serverPage)) {
      if (reply.is_next && !(reply.*List).empty()) (reply.*List).pop_back();
      _searchResult.emplace(serverPage, std::move(reply));
    }
    _serverPage = serverPage;
    const Reply& shown = _searchResult.at(serverPage);
    const int count = static_cast<int>((shown.*List).size());
    _maxPage = std::max(1, (count + ItemNum - 1) / ItemNum);
    if (isEndStart) {
      _currentPage = _maxPage;
      _canNext = shown.is_next;
    } else {
      _currentPage = 1;
      _canNext = _maxPage > 1 || shown.is_next;
    }
    _canPrev = serverPage > 1 || _currentPage > 1;
  }

  /// `serverPage` is the page number that the search holds; it moves when another server page is shown.
  Turn Next(int& serverPage) {
    ++_currentPage;
    SetButtons();
    if (_currentPage <= _maxPage) return Turn::SHOWN;
    if (Has(_serverPage + 1)) {
      serverPage = _serverPage + 1;
      Show(serverPage, _searchResult.at(serverPage), false);
      return Turn::SHOWN;
    }
    return Current().is_next ? Turn::FETCH : Turn::NONE;
  }

  Turn Previous(int& serverPage) {
    --_currentPage;
    SetButtons();
    if (_currentPage > 0) return Turn::SHOWN;
    if (_serverPage - 1 >= 1) {
      serverPage = _serverPage - 1;
      Show(serverPage, _searchResult.at(serverPage), true);
      return Turn::SHOWN;
    }
    _currentPage = 1;
    return Turn::NONE;
  }

  /// A further server page could not be had: the last local page of the one on display stays.
  void FetchFailed(int& serverPage) {
    serverPage = _serverPage;
    _currentPage = _maxPage;
    SetButtons();
  }

  /// The entries of the local page on display.
  std::vector<Entry> Entries() const {
    if (!_searchResult.contains(_serverPage)) return {};
    const auto& all = Current().*List;
    const size_t first = std::min(all.size(), static_cast<size_t>((_currentPage - 1) * ItemNum));
    const size_t last = std::min(all.size(), static_cast<size_t>(_currentPage * ItemNum));
    return {all.begin() + first, all.begin() + last};
  }

  const Reply& Current() const { return _searchResult.at(_serverPage); }
  int MaxPage() const { return _maxPage; }
  int CurrentPage() const { return _currentPage; }
  bool CanNext() const { return _canNext; }
  bool CanPrev() const { return _canPrev; }

 private:
  void SetButtons() {
    _canPrev = _serverPage > 1 || _currentPage > 1;
    _canNext = _currentPage < _maxPage || Current().is_next;
  }

  std::map<int, Reply> _searchResult;
  int _serverPage = 1;
  int _maxPage = 1;
  int _currentPage = 0;
  bool _canNext = false;
  bool _canPrev = false;
};

}  // namespace VL
