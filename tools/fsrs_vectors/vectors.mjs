// SPDX-FileCopyrightText: 2026 The Pitrenka team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the review histories of tests/logic/fsrs_test.cpp as the reference scheduler schedules
// them, one C++ initialiser per history, to be pasted into the test's table.
// Run from a folder where ts-fsrs is installed: node /path/to/vectors.mjs
import { createRequire } from 'node:module'

const require = createRequire(`${process.cwd()}/`)
const { fsrs, generatorParameters, createEmptyCard, Rating, FSRSVersion } = require('ts-fsrs')

const scheduler = fsrs(generatorParameters({
  enable_fuzz: false,
  enable_short_term: false,
  maximum_interval: 365,
  request_retention: 0.9,
}))

const A = Rating.Again, H = Rating.Hard, G = Rating.Good, E = Rating.Easy
const day = 24 * 60 * 60 * 1000

// A step is [when, grade]: when is an ISO instant, or a number of hours after the due date the
// previous step set (negative: before it).
const histories = {
  'again on a new item, then good': [['2026-01-05T09:00:00Z', A], [0, G], [0, G], [0, G], [0, G]],
  'lapse after three goods': [['2026-02-01T18:30:00Z', G], [0, G], [0, G], [0, A], [0, G], [0, G], [0, A], [0, A]],
  'hard chain': [['2026-01-05T09:00:00Z', H], ...Array(7).fill([0, H])],
  'easy chain up to the cap': [['2026-01-05T09:00:00Z', E], ...Array(6).fill([0, E])],
  'good past the cap, then hard and again': [['2026-01-05T09:00:00Z', G], ...Array(11).fill([0, G]), [0, H], [0, A], [0, G]],
  'same-day reviews': [['2026-03-02T08:00:00Z', G], ['2026-03-02T12:00:00Z', G], ['2026-03-02T20:00:00Z', A],
    ['2026-03-02T21:00:00Z', H], ['2026-03-03T07:00:00Z', G], ['2026-03-03T09:00:00Z', E], ['2026-03-03T10:00:00Z', A]],
  'long gaps': [['2026-01-05T09:00:00Z', G], ['2026-06-01T09:00:00Z', G], ['2027-07-15T09:00:00Z', G],
    ['2028-09-01T09:00:00Z', A], ['2029-01-01T09:00:00Z', H], ['2029-06-01T09:00:00Z', E]],
  'odd hours across midnight': [['2026-04-10T23:59:00Z', G], ['2026-04-11T00:01:00Z', G], ['2026-04-12T23:58:00Z', H],
    ['2026-04-15T00:00:00Z', G], ['2026-04-14T19:30:00-05:00', A], ['2026-04-16T01:15:00+03:00', G], [-30, G]],
  'early and late reviews': [['2026-05-01T06:00:00Z', G], [-20, G], [72, H], [-48, G], [500, A], [30, E], [-100, G], [2000, G]],
  'mixed grades': [['2026-01-01T00:00:00Z', H], [0, G], [5, A], [0, E], [-10, A], [0, A], [0, H], [0, G], [0, E], [0, G]],
}
for (const [grade, name] of [[A, 'again'], [H, 'hard'], [G, 'good'], [E, 'easy']]) {
  histories[`new item, ${name}`] = [['2026-01-05T09:00:00Z', grade]]
}

const num = (x) => (Number.isInteger(x) ? `${x}.0` : `${x}`)
console.log(`// ts-fsrs ${FSRSVersion}: enable_fuzz false, enable_short_term false, maximum_interval 365, request_retention 0.9`)
for (const [name, steps] of Object.entries(histories)) {
  let card = createEmptyCard(new Date(steps[0][0]))
  console.log(`    {"${name}", {`)
  for (const [when, grade] of steps) {
    const at = typeof when === 'string' ? new Date(when) : new Date(card.due.getTime() + when * day / 24)
    card = scheduler.next(card, at, grade).card
    const r = scheduler.get_retrievability(card, card.due, false)
    console.log(`        {"${at.toISOString()}", ${grade}, ${num(card.stability)}, ${num(card.difficulty)}, ` +
      `"${card.due.toISOString()}", ${card.reps}, ${card.lapses}, ${num(r)}},`)
  }
  console.log('    }},')
}
