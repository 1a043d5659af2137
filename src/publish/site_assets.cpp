/*
 * Holds the site's shared assets as constants compiled into the program: the stylesheet, the
 * search script, a small Jekyll configuration, and the icon, which is made on request. The script
 * answers searches in the browser. Typed text goes to show, which has search/index.js loaded first
 * and then the one shard named by the query's first character. Each loaded script hands its data
 * to window.TAVREL_SEARCH_LOADED, and its load handler runs show again with whatever the box holds
 * by then. Shard names, entry layout and bucket count come from SiteSearchFiles, so a change to
 * either side needs the other.
 */
#include "publish/site_assets.h"

#include "resources/icon_ico.h"

namespace tavrel {

// Colours are custom properties on :root, so the dark and print blocks restyle the page by setting
// them again. The print block follows the dark one because, at equal specificity, the later rule
// wins when both apply. The script creates or fills #answers, #results, #find-status, .tag and
// .hidden-label, so those names must stay the same in both texts. #results:empty hides the list
// whenever show clears it. .hidden-label shrinks the label to one pixel rather than using display:
// none, which would also hide it from screen readers. The css delimiter lets the text contain
// quotes and brackets freely.
const std::string_view kSiteStylesheet = R"css(:root {
  --ink: #1f2328; --muted: #59636e; --line: #d1d9e0; --soft: #f6f8fa; --link: #0b5cad; --accent: #8a3b12;
  font-family: "Noto Sans CJK SC", "WenQuanYi Micro Hei", "Microsoft YaHei", "PingFang SC", sans-serif;
  line-height: 1.55; color: var(--ink); background: #fff;
}
* { box-sizing: border-box; }
body { margin: 0; }
header { display: flex; flex-wrap: wrap; gap: .5rem 1rem; align-items: center; padding: .6rem 1rem; min-height: 3.4rem;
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
.k { white-space: nowrap; }
.help { margin: .3rem 0 .6rem; }  /* a label and its number, a map's number and name: one line */
details { margin: .4rem 0; border: 1px solid var(--line); border-radius: 6px; padding: .3rem .7rem; }
summary { cursor: pointer; font-weight: bold; }
.index-list { columns: 14rem; column-gap: 1.5rem; margin: .5rem 0; padding-left: 1rem; }
.index-list li { break-inside: avoid; }
.hidden-label { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
#answers { max-width: 60rem; margin: 0 auto; padding: 0 1rem; }
#results:empty, #find-status:empty { display: none; }
nav.pager, nav.letters { margin: .5rem 0; line-height: 2; }
nav.pager a, nav.letters a { display: inline-block; min-width: 1.8rem; padding: 0 .2rem; text-align: center; }
.kind-summary h2 .count { margin-left: .3rem; }
.more { margin: .2rem 0 .8rem; }
#results { list-style: none; padding: 0; margin: .3rem 0 1rem; }
#results li { padding: .3rem .2rem; border-bottom: 1px solid var(--line); }
#results .tag { display: inline-block; min-width: 2.6rem; color: var(--muted); font-size: .85rem; }
#find-status { color: var(--muted); margin: .3rem 0; overflow-wrap: anywhere; }
@media (prefers-color-scheme: dark) {
  :root { --ink: #e6edf3; --muted: #9da7b3; --line: #3d444d; --soft: #151b23; --link: #6cb6ff; --accent: #f0a36b;
    background: #0d1117; }
}
@media print {
  header form, #answers, nav.pager, nav.letters { display: none; }
  :root { --ink: #000; --muted: #333; --line: #999; --soft: #fff; --link: #000; background: #fff; }
  a { text-decoration: none; }
  main { max-width: none; padding: 0; }
}
@media (max-width: 480px) {
  main { padding: .3rem .6rem 1.5rem; }
  h1 { font-size: 1.35rem; }
  dl.fields { grid-template-columns: 42% 1fr; }
}
)css";

// The Shard constructor enters readings into lettersOf and startsOf before it builds the names'
// bit masks, which are computed from those tables. A name that doesn't contain the typed text must
// pass the masks before reads goes through it: `current` marks the query positions reached so far,
// `next` those after one more character. With readings zhong and shan, "zhs" goes from 0 to 2 by
// "zh", then "s" uses it up. Position 0 is marked again at each character, so a match can start
// anywhere. A failed load leaves an empty index or shard, which ends the loading message.
const std::string_view kSiteScript = R"js((function () {
  "use strict";
  var own = document.currentScript;
  var root = own ? own.getAttribute("src").replace(/site\.js$/, "") : "";
  var input = document.getElementById("find");
  if (!input) {
    // A record's page: the box goes into its header, as the index has it.
    var header = document.querySelector("header");
    if (!header) return;
    var form = document.createElement("form");
    form.id = "finder";
    form.action = root + "index.html";
    form.setAttribute("role", "search");
    var label = document.createElement("label");
    label.htmlFor = "find";
    label.className = "hidden-label";
    label.textContent = "搜索名称";
    input = document.createElement("input");
    input.id = "find";
    input.name = "q";
    input.type = "search";
    input.autocomplete = "off";
    input.placeholder = "汉字或拼音";
    form.appendChild(label);
    form.appendChild(input);
    header.appendChild(form);
  }
  var results = document.getElementById("results");
  var status = document.getElementById("find-status");
  if (!results) {
    // A record's page: the answers go between the header and the page.
    var answers = document.createElement("div");
    answers.id = "answers";
    status = document.createElement("p");
    status.id = "find-status";
    status.setAttribute("aria-live", "polite");
    results = document.createElement("ul");
    results.id = "results";
    answers.appendChild(status);
    answers.appendChild(results);
    var top = document.querySelector("header");
    top.parentNode.insertBefore(answers, top.nextSibling);
  }
  var onIndex = !/\.\.\/site\.js$/.test(own ? own.getAttribute("src") : "");
  var limit = 100;
  var loading = "正在载入搜索…";

  function isSpace(c) { return c === " " || c === "\t" || c === "\n" || c === "\r" || c === "\f" || c === "\v"; }
  function isLetter(c) { return (c >= "a" && c <= "z") || (c >= "A" && c <= "Z"); }
  function lowerAscii(text) { return text.replace(/[A-Z]+/g, function (s) { return s.toLowerCase(); }); }
  // What an input method in full-width mode types (ＨＰ, １２, the ideographic space) as ASCII.
  function foldFullWidth(text) {
    return text.replace(/[\uFF01-\uFF5E\u3000]/g, function (c) {
      return c === "\u3000" ? " " : String.fromCharCode(c.charCodeAt(0) - 0xFEE0);
    });
  }
  function trim(text) {
    var from = 0, to = text.length;
    while (from < to && isSpace(text[from])) from++;
    while (to > from && isSpace(text[to - 1])) to--;
    return text.slice(from, to);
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

  // What the shards have brought so far: the index (kinds, folders, shards, simplified forms),
  // every shard loaded, and the readings of their characters. The letters a character can stand
  // for (an ASCII letter itself, a Chinese character the letters of its readings, "v" also "u"),
  // a bit per letter, and the letters a reading can start with there.
  var index = null, shards = {}, asked = {}, readingOf = {}, readingLists = [];
  var lettersOf = new Int32Array(65536), startsOf = new Int32Array(65536);
  for (var letter = 0; letter < 26; letter++) {
    lettersOf[97 + letter] = lettersOf[65 + letter] = startsOf[97 + letter] = startsOf[65 + letter] = 1 << letter;
  }
  var u = 1 << 20, v = 1 << 21;
  function simplified(c) { return (index && index.simplify[c]) || c; }
  function readings(c) {
    var code = c.charCodeAt(0), r = readingLists[code];
    if (r === undefined) r = readingLists[code] = readingOf[c] ? readingOf[c].split(" ") : null;
    return r;
  }

  // A shard as the search reads it, made once: its names with ASCII capitals lowered, and per
  // name the letters its characters can stand for and start with. A query whose letters are not
  // all among a name's, or whose first letter no character of the name can start with, cannot be
  // read in it: that spares reading most names character by character.
  function Shard(data) {
    for (var c in data.readings) {
      if (readingOf[c]) continue;
      var list = readingOf[c] = data.readings[c], bits = letterBits(list), starts = letterBits(list[0]);
      for (var at = list.indexOf(" "); at >= 0; at = list.indexOf(" ", at + 1)) starts |= letterBits(list[at + 1]);
      lettersOf[c.charCodeAt(0)] = bits & v ? bits | u : bits;
      startsOf[c.charCodeAt(0)] = starts & v ? starts | u : starts;
    }
    var entries = this.entries = data.entries, count = entries.length;
    this.lowered = new Array(count);
    this.letters = new Int32Array(count);
    this.starts = new Int32Array(count);
    for (var i = 0; i < count; i++) {
      var name = entries[i][0], all = 0, first = 0, capitals = false;
      for (var p = 0; p < name.length; p++) {
        var code = name.charCodeAt(p);
        all |= lettersOf[code];
        first |= startsOf[code];
        if (code >= 65 && code <= 90) capitals = true;
      }
      this.lowered[i] = capitals ? lowerAscii(name) : name;
      this.letters[i] = all;
      this.starts[i] = first;
    }
  }

  // The scripts of the search come as calls of this function: the index first, then a shard for
  // each first character asked about.
  window.TAVREL_SEARCH_LOADED = function (name, data) {
    if (name === "index") {
      index = data;
      index.known = {};
      for (var i = 0; i < data.shards.length; i++) index.known[data.shards[i]] = true;
    } else {
      shards[name] = new Shard(data);
    }
  };
  function load(name) {
    if (asked[name]) return;
    asked[name] = true;
    var script = document.createElement("script");
    script.src = root + "search/" + name + ".js";
    script.onload = script.onerror = function () {
      if (name !== "index" && !shards[name]) shards[name] = new Shard({entries: [], readings: {}});
      if (name === "index" && !index) index = {kinds: [], folders: [], shards: [], simplify: {}, known: {}, buckets: 1};
      show(input.value);
    };
    document.head.appendChild(script);
  }

  // A query as the search reads it, prepared once for every name.
  function Query(typed) {
    this.text = lowerAscii(trim(foldFullWidth(typed)));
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

  // The shard that holds every name the query can match: by its first character.
  Query.prototype.shard = function () {
    var c = this.units[0], code = c.charCodeAt(0);
    if (isLetter(c)) return "l-" + c;
    if (code < 128) return "o-" + (code < 16 ? "0" : "") + code.toString(16);
    return "c-" + (simplified(c).charCodeAt(0) % index.buckets);
  };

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

  // Whether the shard's name `i` holds the query, or reads it.
  Query.prototype.matches = function (shard, i) {
    var name = shard.lowered[i];
    if (name.indexOf(this.text) >= 0) return true;
    if (this.simple && name.indexOf(this.simple) >= 0) return true;
    if (!this.letters || (this.letterBits & ~shard.letters[i]) !== 0) return false;
    if ((this.startBits & ~shard.starts[i]) !== 0) return false;
    var needed = this.needed;
    for (var k = 0; k < needed.length; k += 2) {
      if (name.indexOf(needed[k]) < 0 && name.indexOf(needed[k + 1]) < 0) return false;
    }
    return this.reads(shard.entries[i][0]);
  };

  // 0: the name itself; 1: a name that starts with the query; 2: any other that holds or reads it.
  Query.prototype.rank = function (shard, i) {
    var name = shard.lowered[i];
    if (name === this.text || (this.simple && name === this.simple)) return 0;
    if (name.indexOf(this.text) === 0 || (this.simple && name.indexOf(this.simple) === 0)) return 1;
    return 2;
  };

  function pageOf(entry) {
    var file = entry.length > 2 ? entry[2] : entry[0] + ".html";
    return root + encodeURI(index.folders[entry[1]] + file).replace(/[?#]/g, encodeURIComponent);
  }

  var showAll = onIndex && new URLSearchParams(window.location.search).has("all");

  function show(typed) {
    results.textContent = "";
    if (!trim(typed)) {
      status.textContent = "";
      return;
    }
    if (!index) {
      status.textContent = loading;
      load("index");
      return;
    }
    var query = new Query(typed);
    var name = query.shard();
    if (!index.known[name]) {
      status.textContent = "没有找到名称里有“" + query.text + "”的角色、物品或福袋";
      return;
    }
    var shard = shards[name];
    if (!shard) {
      status.textContent = loading;
      load(name);
      return;
    }
    var groups = [[], [], []], found = 0;
    for (var i = 0; i < shard.entries.length; i++) {
      if (!query.matches(shard, i)) continue;
      groups[query.rank(shard, i)].push(i);
      found++;
    }
    var shown = showAll ? found : Math.min(found, limit), fragment = document.createDocumentFragment(), done = 0;
    for (var g = 0; g < 3 && done < shown; g++) {
      for (var k = 0; k < groups[g].length && done < shown; k++, done++) {
        var entry = shard.entries[groups[g][k]];
        var item = document.createElement("li");
        var tag = document.createElement("span");
        tag.className = "tag";
        tag.textContent = index.kinds[entry[1]];
        var link = document.createElement("a");
        link.href = pageOf(entry);
        link.textContent = entry[0] || "（无名）";
        item.appendChild(tag);
        item.appendChild(link);
        fragment.appendChild(item);
      }
    }
    results.appendChild(fragment);
    status.textContent = found === 0 ? "没有找到名称里有“" + query.text + "”的角色、物品或福袋"
      : found > shown ? "找到 " + found + " 个，显示前 " + shown + " 个 " : "找到 " + found + " 个";
    if (found > shown) {
      var all = document.createElement("a");
      all.href = root + "index.html?all&q=" + encodeURIComponent(trim(typed));
      all.textContent = "显示全部";
      status.appendChild(all);
    }
  }

  function start() { if (!index) load("index"); }
  input.addEventListener("focus", start);
  input.addEventListener("keydown", function (event) {
    start();
    if (event.key !== "Enter") return;
    var first = results.querySelector("a");
    if (!first) return;
    event.preventDefault();
    window.location.href = first.href;
  });
  input.addEventListener("input", function () { show(input.value); });
  // What was typed before this script ran, or asked in the address, is answered now.
  var typed = input.value || (onIndex ? new URLSearchParams(window.location.search).get("q") : "");
  if (typed) {
    input.value = typed;
    show(typed);
  }
})();
)js";

// The adjacent literals join into one YAML text. Its first two lines are YAML comments, so
// `include` is the one setting Jekyll reads. Jekyll leaves out files and folders whose names start
// with an underscore unless `include` lists them, and the pattern covers every such name, whatever
// record it comes from. Each line needs its own \n, since joining literals adds none: without it,
// the setting would become part of the comment above it.
const std::string_view kSiteJekyllConfig =
    "# Written by Tavrel. The site is plain files: .nojekyll asks GitHub Pages to serve them as they\n"
    "# are; a jekyll build run anyway keeps the pages whose names start with '_'.\n"
    "include: [\"_*\"]\n";

// The result is binary data in a std::string. An ICO file begins with zero bytes, so it has to be
// stored and written by its size; treated as a C string it would end before its first byte.
std::string SiteFavicon() { return TavrelIconIco({16, 32, 48}); }

}  // namespace tavrel
