#include "publish/site_assets.h"

#include "resources/icon_ico.h"

namespace tavrel {

const std::string_view kSiteStylesheet = R"css(:root {
  --ink: #1f2328; --muted: #59636e; --line: #d1d9e0; --soft: #f6f8fa; --link: #0b5cad; --accent: #8a3b12;
  font-family: "Noto Sans CJK SC", "WenQuanYi Micro Hei", "Microsoft YaHei", "PingFang SC", sans-serif;
  line-height: 1.55; color: var(--ink); background: #fff;
}
* { box-sizing: border-box; }
body { margin: 0; }
header { display: flex; flex-wrap: wrap; gap: .5rem 1rem; align-items: center; padding: .6rem 1rem;
  background: var(--soft); border-bottom: 1px solid var(--line); }
header > a { font-weight: bold; color: var(--accent); text-decoration: none; }
header form { flex: 1 1 14rem; max-width: 28rem; }
input[type=search] { width: 100%; font: inherit; padding: .45rem .6rem; border: 1px solid var(--line);
  border-radius: 6px; }
main { max-width: 60rem; margin: 0 auto; padding: .5rem 1rem 2rem; }
footer { max-width: 60rem; margin: 0 auto; padding: 1rem; color: var(--muted); font-size: .85rem; }
h1 { font-size: 1.6rem; margin: .8rem 0 .2rem; overflow-wrap: anywhere; }
h2 { font-size: 1.15rem; margin: 1.4rem 0 .5rem; padding-bottom: .2rem; border-bottom: 1px solid var(--line); }
a { color: var(--link); }
main p, main li { overflow-wrap: anywhere; }  /* a long name or query of one word wraps on a phone */
.kind, .origin, .none, .count, .note { color: var(--muted); }
.count { font-size: .85rem; font-weight: normal; }
.missing { color: var(--muted); text-decoration: underline dotted; cursor: help; }
table { border-collapse: collapse; width: 100%; }
th, td { text-align: left; padding: .3rem .5rem; border-bottom: 1px solid var(--line); vertical-align: top;
  overflow-wrap: anywhere; }
dl.fields { display: grid; grid-template-columns: minmax(6rem, 35%) 1fr; margin: 0; }
dl.fields dt, dl.fields dd { margin: 0; padding: .3rem .5rem; border-bottom: 1px solid var(--line);
  overflow-wrap: anywhere; }
dl.fields dt { color: var(--muted); }
table.drops th { font-weight: bold; background: var(--soft); }
table.drops td + td, table.drops th + th { text-align: right; font-variant-numeric: tabular-nums; width: 6rem; }
ul { padding-left: 1.3rem; }
.chains li { margin: .25rem 0; }
details { margin: .4rem 0; border: 1px solid var(--line); border-radius: 6px; padding: .3rem .7rem; }
summary { cursor: pointer; font-weight: bold; }
.index-list { columns: 14rem; column-gap: 1.5rem; margin: .5rem 0; padding-left: 1rem; }
.index-list li { break-inside: avoid; }
#finder label { display: block; font-weight: bold; margin: .5rem 0 .3rem; }
#results { list-style: none; padding: 0; margin: .3rem 0 1rem; }
#results li { padding: .3rem .2rem; border-bottom: 1px solid var(--line); }
#results .tag { display: inline-block; min-width: 2.6rem; color: var(--muted); font-size: .85rem; }
#find-status { color: var(--muted); margin: .3rem 0; min-height: 1.5em; }
@media (max-width: 480px) {
  main { padding: .3rem .6rem 1.5rem; }
  h1 { font-size: 1.35rem; }
  dl.fields { grid-template-columns: 42% 1fr; }
}
)css";

const std::string_view kSiteScript = R"js((function () {
  "use strict";
  var data = window.TAVREL_SEARCH;
  var input = document.getElementById("find");
  if (!data || !input) return;
  var results = document.getElementById("results");
  var status = document.getElementById("find-status");
  var limit = 100;

  function isSpace(c) { return c === " " || c === "\t" || c === "\n" || c === "\r" || c === "\f" || c === "\v"; }
  function isLetter(c) { return (c >= "a" && c <= "z") || (c >= "A" && c <= "Z"); }
  function lowerAscii(text) { return text.replace(/[A-Z]+/g, function (s) { return s.toLowerCase(); }); }
  function trim(text) {
    var from = 0, to = text.length;
    while (from < to && isSpace(text[from])) from++;
    while (to > from && isSpace(text[to - 1])) to--;
    return text.slice(from, to);
  }
  function simplified(c) { return data.simplify[c] || c; }
  var readingLists = [];  // by UTF-16 unit: the character's readings, or null
  function readings(c) {
    var code = c.charCodeAt(0), r = readingLists[code];
    if (r === undefined) r = readingLists[code] = data.readings[c] ? data.readings[c].split(" ") : null;
    return r;
  }
  function letterMatches(typed, letter) { return typed === letter || (typed === "u" && letter === "v"); }
  function letterBits(text) {
    var bits = 0;
    for (var i = 0; i < text.length; i++) {
      var code = text.charCodeAt(i);
      if (code >= 97 && code <= 122) bits |= 1 << (code - 97);
    }
    return bits;
  }

  // What the search reads of every name, made once: the name with ASCII capitals lowered; the
  // letters its characters can stand for (an ASCII letter itself, a Chinese character the letters
  // of its readings, "v" of a reading also "u"), a bit per letter; and the letters a reading can
  // start with there (ASCII letters again, and the first letters of the readings). A query whose
  // letters are not all among a name's, or whose first letter no character of the name can start
  // with, cannot be read in it: that spares reading most names character by character.
  var lowered = null, nameLetters = null, nameStarts = null;
  function prepare() {
    if (lowered) return;
    var lettersOf = new Int32Array(65536), startsOf = new Int32Array(65536), u = 1 << 20, v = 1 << 21;
    for (var letter = 0; letter < 26; letter++) {
      lettersOf[97 + letter] = lettersOf[65 + letter] = startsOf[97 + letter] = startsOf[65 + letter] = 1 << letter;
    }
    for (var c in data.readings) {
      var list = data.readings[c], bits = letterBits(list), starts = letterBits(list[0]);
      for (var at = list.indexOf(" "); at >= 0; at = list.indexOf(" ", at + 1)) starts |= letterBits(list[at + 1]);
      lettersOf[c.charCodeAt(0)] = bits & v ? bits | u : bits;
      startsOf[c.charCodeAt(0)] = starts & v ? starts | u : starts;
    }
    var entries = data.entries, count = entries.length;
    lowered = new Array(count);
    nameLetters = new Int32Array(count);
    nameStarts = new Int32Array(count);
    for (var i = 0; i < count; i++) {
      var name = entries[i][0], all = 0, first = 0, capitals = false;
      for (var p = 0; p < name.length; p++) {
        var code = name.charCodeAt(p);
        all |= lettersOf[code];
        first |= startsOf[code];
        if (code >= 65 && code <= 90) capitals = true;
      }
      lowered[i] = capitals ? lowerAscii(name) : name;
      nameLetters[i] = all;
      nameStarts[i] = first;
    }
  }

  // A query as the search reads it, prepared once for every name.
  function Query(typed) {
    this.text = lowerAscii(trim(typed));
    var simple = "";
    for (var i = 0; i < this.text.length; i++) simple += simplified(this.text[i]);
    this.simple = simple === this.text ? "" : simple;
    this.units = [];
    this.simpleUnits = [];
    this.letters = false;
    this.needed = [];  // the units only the same character of a name takes (digits, signs, Chinese)
    for (var j = 0; j < this.text.length; j++) {
      var c = this.text[j];
      if (isSpace(c)) continue;
      if (isLetter(c)) {
        this.letters = true;
      } else {
        this.needed.push(c, simplified(c));
      }
      this.units.push(c);
      this.simpleUnits.push(simplified(c));
    }
    this.letterBits = letterBits(this.units.join(""));
    this.startBits = this.units.length > 0 ? letterBits(this.units[0]) : 0;
    this.current = new Uint8Array(this.units.length);
    this.next = new Uint8Array(this.units.length);
  }

  // Marks in `next` the query position `after`; true when that uses the query up.
  function reach(next, after, n) {
    if (after === n) return true;
    next[after] = 1;
    return false;
  }

  // One character of a name read against the query at `at`: marks in `next` each query position
  // the character can take the reading to, and returns true when the query is used up.
  Query.prototype.take = function (c, at, next) {
    var units = this.units, n = units.length, unit = units[at];
    if (c.charCodeAt(0) < 128) {
      if (at > 0 && isSpace(c)) return reach(next, at, n);
      if (unit.charCodeAt(0) >= 128) return false;
      return c.toLowerCase() === unit && reach(next, at + 1, n);
    }
    if (unit.charCodeAt(0) >= 128) return (c === unit || c === this.simpleUnits[at]) && reach(next, at + 1, n);
    if (!isLetter(unit)) return false;
    var list = readings(c);
    if (!list) return false;
    for (var r = 0; r < list.length; r++) {
      var syllable = list[r], i = 0;
      while (i < syllable.length && at + i < n && units[at + i].charCodeAt(0) < 128 &&
             letterMatches(units[at + i], syllable[i])) i++;
      if ((i === syllable.length || at + i === n) && reach(next, at + i, n)) return true;
      if (!letterMatches(unit, syllable[0])) continue;
      var zhChSh = syllable.length > 2 && syllable[1] === "h" && syllable[0] !== "h";
      if (zhChSh && at + 1 < n && letterMatches(units[at + 1], "h") && reach(next, at + 2, n)) return true;
      if (reach(next, at + 1, n)) return true;
    }
    return false;
  };

  // Whether a run of consecutive characters of the name reads as the whole query.
  Query.prototype.reads = function (name) {
    var n = this.units.length, current = this.current, next = this.next;
    current.fill(0);
    for (var p = 0; p < name.length; p++) {
      var c = name[p];
      current[0] = 1;
      next.fill(0);
      for (var at = 0; at < n; at++) {
        if (current[at] && this.take(c, at, next)) return true;
      }
      var swap = current;
      current = next;
      next = swap;
    }
    return false;
  };

  // Whether entry `i`'s name holds the query, or reads it.
  Query.prototype.matches = function (i) {
    var name = lowered[i];
    if (name.indexOf(this.text) >= 0) return true;
    if (this.simple && name.indexOf(this.simple) >= 0) return true;
    if (!this.letters || (this.letterBits & ~nameLetters[i]) !== 0) return false;
    if ((this.startBits & ~nameStarts[i]) !== 0) return false;
    var needed = this.needed;
    for (var k = 0; k < needed.length; k += 2) {
      if (name.indexOf(needed[k]) < 0 && name.indexOf(needed[k + 1]) < 0) return false;
    }
    return this.reads(data.entries[i][0]);
  };

  function pageOf(entry) {
    var file = entry.length > 2 ? entry[2] : entry[0] + ".html";
    return encodeURI(data.folders[entry[1]] + file).replace(/[?#]/g, encodeURIComponent);
  }

  function show(typed) {
    var query = new Query(typed);
    results.textContent = "";
    if (!query.text) {
      status.textContent = "";
      return;
    }
    prepare();
    var found = 0, fragment = document.createDocumentFragment();
    for (var i = 0; i < data.entries.length; i++) {
      if (!query.matches(i)) continue;
      var entry = data.entries[i];
      if (++found > limit) continue;
      var item = document.createElement("li");
      var tag = document.createElement("span");
      tag.className = "tag";
      tag.textContent = data.kinds[entry[1]];
      var link = document.createElement("a");
      link.href = pageOf(entry);
      link.textContent = entry[0] || "（无名）";
      item.appendChild(tag);
      item.appendChild(link);
      fragment.appendChild(item);
    }
    results.appendChild(fragment);
    status.textContent = found === 0 ? "没有找到名称里有“" + query.text + "”的角色、物品或福袋"
      : found > limit ? "找到 " + found + " 个，显示前 " + limit + " 个" : "找到 " + found + " 个";
  }

  input.addEventListener("input", function () { show(input.value); });
  input.addEventListener("keydown", function (event) {
    if (event.key !== "Enter") return;
    var first = results.querySelector("a");
    if (first) window.location.href = first.href;
  });
  // The box is there from the first paint: what was typed before this script ran is answered now.
  var asked = input.value || new URLSearchParams(window.location.search).get("q");
  if (asked) {
    input.value = asked;
    show(asked);
  } else {
    setTimeout(prepare, 0);  // before the first key, not on it
  }
  if (document.activeElement !== input) input.focus();
})();
)js";

const std::string_view kSiteJekyllConfig =
    "# Written by Tavrel. The site is plain files: .nojekyll asks GitHub Pages to serve them as they\n"
    "# are; a jekyll build run anyway keeps the pages whose names start with '_'.\n"
    "include: [\"_*\"]\n";

std::string SiteFavicon() { return TavrelIconIco({16, 32, 48}); }

}  // namespace tavrel
