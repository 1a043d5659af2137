#include "publish/site_assets.h"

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
.tree ul { border-left: 1px solid var(--line); margin: .2rem 0; padding-left: 1rem; list-style: none; }
.tree > ul { border-left: none; padding-left: 0; }
.tree li { margin: .25rem 0; }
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
  var finder = document.getElementById("finder");
  var results = document.getElementById("results");
  var status = document.getElementById("find-status");
  var limit = 100;
  finder.hidden = false;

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
  var readingCache = {};
  function readings(c) {
    var r = readingCache[c];
    if (r === undefined) r = readingCache[c] = data.readings[c] ? data.readings[c].split(" ") : null;
    return r;
  }
  function letterMatches(typed, letter) {
    var c = typed.toLowerCase();
    return c === letter || (c === "u" && letter === "v");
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
    for (var j = 0; j < this.text.length; j++) {
      var c = this.text[j];
      if (isSpace(c)) continue;
      if (isLetter(c)) this.letters = true;
      this.units.push(c);
      this.simpleUnits.push(simplified(c));
    }
  }

  // One character of a name read against the query at `at`; reach(after) is told each query
  // position the character can take the reading to, and returns true when the query is used up.
  Query.prototype.take = function (c, at, reach) {
    var units = this.units, n = units.length, unit = units[at];
    if (c.charCodeAt(0) < 128) {
      if (at > 0 && isSpace(c)) return reach(at);
      if (unit.charCodeAt(0) >= 128) return false;
      return c.toLowerCase() === unit.toLowerCase() && reach(at + 1);
    }
    if (unit.charCodeAt(0) >= 128) return (c === unit || c === this.simpleUnits[at]) && reach(at + 1);
    if (!isLetter(unit)) return false;
    var list = readings(c);
    if (!list) return false;
    for (var r = 0; r < list.length; r++) {
      var syllable = list[r], i = 0;
      while (i < syllable.length && at + i < n && units[at + i].charCodeAt(0) < 128 &&
             letterMatches(units[at + i], syllable[i])) i++;
      if ((i === syllable.length || at + i === n) && reach(at + i)) return true;
      if (!letterMatches(unit, syllable[0])) continue;
      var zhChSh = syllable.length > 2 && syllable[1] === "h" && syllable[0] !== "h";
      if (zhChSh && at + 1 < n && letterMatches(units[at + 1], "h") && reach(at + 2)) return true;
      if (reach(at + 1)) return true;
    }
    return false;
  };

  // Whether a run of consecutive characters of the name reads as the whole query.
  Query.prototype.reads = function (name) {
    var n = this.units.length, current = [], next = [], self = this, done = false;
    function reach(after) {
      if (after === n) return true;
      next[after] = true;
      return false;
    }
    for (var p = 0; p < name.length && !done; p++) {
      current[0] = true;
      next = [];
      for (var at = 0; at < n && !done; at++) {
        if (current[at] && self.take(name[p], at, reach)) done = true;
      }
      current = next;
    }
    return done;
  };

  Query.prototype.matches = function (name) {
    var lowered = lowerAscii(name);
    if (lowered.indexOf(this.text) >= 0) return true;
    if (this.simple && lowered.indexOf(this.simple) >= 0) return true;
    return this.letters && this.reads(name);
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
    var found = 0, fragment = document.createDocumentFragment();
    for (var i = 0; i < data.entries.length; i++) {
      var entry = data.entries[i];
      if (!query.matches(entry[0])) continue;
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
  var asked = new URLSearchParams(window.location.search).get("q");
  if (asked) {
    input.value = asked;
    show(asked);
  }
  input.focus();
})();
)js";

}  // namespace tavrel
