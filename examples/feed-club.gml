graph [
  comment "Four members of a club and who plays whom: an undirected graph, named by labels."
  directed 0
  node [ id 0 label "Ada" ]
  node [ id 1 label "Ben" ]
  node [ id 2 label "Cleo" ]
  node [ id 3 label "Dan" ]
  edge [ source 0 target 1 ]
  edge [ source 1 target 2 ]
  edge [ source 2 target 0 ]
  edge [ source 3 target 2 ]
]
