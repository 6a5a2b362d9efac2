graph [
  node [
    id 0
    label "Z&#252;rich"
  ]
  node [
    id 1
    label "Gen&#232;ve"
  ]
  node [
    id 2
    label "Paris"
  ]
  node [
    id 3
    label "Lyon &#34;la Part-Dieu&#34; &#38; Perrache"
  ]
  edge [
    source 0
    target 1
    weight 3
  ]
  edge [
    source 0
    target 2
    weight 9
  ]
  edge [
    source 0
    target 3
    weight 7
  ]
  edge [
    source 1
    target 3
    weight 2.5
  ]
  edge [
    source 2
    target 3
    weight 4.0
  ]
]
