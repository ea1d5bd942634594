"use strict";

// Fills the card for the word in the address (?word=cat). The word comes from outside: it only
// ever reaches the page as text.
(function () {
  const partsOfSpeech = {
    noun: "اسم",
    verb: "فعل",
    adjective: "صفت",
    adverb: "قید",
    pronoun: "ضمیر",
    preposition: "حرف اضافه",
    conjunction: "حرف ربط",
    determiner: "تعیین‌کننده",
    interjection: "صوت",
    number: "عدد",
  };

  const words = globalThis.dictionaryWords || {};
  const asked = (new URLSearchParams(window.location.search).get("word") || "").trim();
  const key = asked.toLowerCase();
  const entry = Object.prototype.hasOwnProperty.call(words, key) ? words[key] : null;

  function show(id, text) {
    const element = document.getElementById(id);
    element.textContent = text || "";
    element.hidden = !text;
  }

  if (!entry) {
    show("unknown-word", asked);
    document.getElementById("unknown").hidden = false;
    return;
  }

  document.title = key;
  show("word", key);
  show("ipa", entry.ipa);
  show("pos", partsOfSpeech[entry.pos] || entry.pos);
  show("meaning", entry.persian);
  if (entry.example) {
    show("example-en", entry.example);
    show("example-fa", entry.example_fa);
    document.getElementById("example").hidden = false;
  }
  document.getElementById("entry").hidden = false;
})();
